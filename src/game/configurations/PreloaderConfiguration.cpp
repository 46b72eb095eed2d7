/*
 * Makes the loading view's closing depend on the user manager, unless the debug manager wants its
 * own window.
 */
#include "game/configurations/PreloaderConfiguration.h"

#include "game/managers/user/UserManager.h"
#include "game/modules/debugs/DebugManager.h"

namespace game::configurations {

void PreloaderConfiguration::describe(Describe<PreloaderConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("preloader", &PreloaderConfiguration::preloader_)
        .inject("user", &PreloaderConfiguration::user_)
        .inject("debug", &PreloaderConfiguration::debug_);
}

void PreloaderConfiguration::config(IContext&) {
    // Asked once, at configuration: a later change in the debug manager's answer neither adds nor
    // removes the dependency.
    if (!debug_->needOpenDebugWindow()) preloader_->addCloseDependency(*user_);
}

}
