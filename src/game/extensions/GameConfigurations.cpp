/*
 * Installs the configuration that ties the loading view to the player's profile.
 */
#include "game/extensions/GameExtensions.h"

#include "game/configurations/PreloaderConfiguration.h"

namespace game::extensions {

void GameConfigurations::extend(IContext& context) {
    context.install<PreloaderConfiguration>();
}

}
