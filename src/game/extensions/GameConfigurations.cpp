#include "game/extensions/GameExtensions.h"

namespace game::extensions {

void GameConfigurations::extend([[maybe_unused]] IContext& context) {
    // context.install<PreloaderConfiguration>();
}

}
