#pragma once

#include "game/modules/consoles/Console.h"
#include "game/modules/consoles/Widgets.h"

namespace game::modules {

/// The console's log over its command line. Tab completes a command; Up and Down walk the history.
class ConsolePanel : public DevOverlay {
public:
    explicit ConsolePanel(Console& console);

private:
    void enteredStage() override;
    void leavingStage() override;
    void arrange(double width, double height) override;
    bool magnified() const override;
    void onFrame();
    void keepOnTop();
    void showLines();
    void showHints();
    void onKey(stage::KeyboardEvent& event);
    void onEnter();

    Weak<Console> console_;
    DevGrid& log_;
    TextLabel& hints_;
    TextEntry& commandLine_;
    /// How many steps back in the history the command line is.
    int recalled_ = 0;
    bool stale_ = true;
};

}
