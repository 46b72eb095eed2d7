#pragma once

#include "game/Prelude.h"

namespace game::modules {
class SoundManager;
}
namespace game::utils {
class FpsUtil;
}

// What the shell does when a battle has loaded.
namespace game::commands {

class FightStartCommand : public ICommand {
public:
    static void describe(Describe<FightStartCommand>& type);

    void execute() override;

private:
    Weak<SoundManager> sounds_;
};

/// Wakes a device that has throttled the game while it showed menus.
class LocationLoadedCommand : public ICommand {
public:
    static void describe(Describe<LocationLoadedCommand>& type);

    void execute() override;

private:
    Weak<FpsUtil> fps_;
};

}
