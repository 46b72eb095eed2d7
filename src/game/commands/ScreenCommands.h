#pragma once

#include "game/Prelude.h"

namespace game::locations {
class ILocationModel;
}
namespace game::managers {
class ScreenManager;
struct ScreenEvent;
}
namespace game::modules {
class SoundManager;
}

namespace game::commands {

/// Plays what goes with the screen that was asked for.
class ScreenChangeCommand : public ICommand {
public:
    static void describe(Describe<ScreenChangeCommand>& type);

    void execute() override;

private:
    Weak<ScreenEvent> event_;
    Weak<SoundManager> sounds_;
};

/// Ends any battle, and takes the player back to the main screen, when the link is lost.
class ConnectionCloseCommand : public ICommand {
public:
    static void describe(Describe<ConnectionCloseCommand>& type);

    void execute() override;

private:
    Weak<ScreenManager> screens_;
    Weak<ILocationModel> locationModel_;
};

}
