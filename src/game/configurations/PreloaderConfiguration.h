#pragma once

#include "game/managers/Fwd.h"

namespace game::modules {
class DebugManager;
class PreloaderManager;
}

namespace game::configurations {

/// Keeps the loading view up until the player's profile has come, unless it would cover the developer's start window.
class PreloaderConfiguration : public IConfigurable {
public:
    static void describe(Describe<PreloaderConfiguration>& type);

    void config(IContext& context) override;

private:
    Weak<PreloaderManager> preloader_;
    Weak<UserManager> user_;
    Weak<DebugManager> debug_;
};

}
