#pragma once

#include "game/view/touch/TouchController.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/common/PromptWindowView.h"

namespace game::modules {
class ApplicationManager;
class ConsoleManager;
class UINetLoggerManager;
}

namespace game::view {

/// It hides a gesture for developers: four quick swipes across the panel, the last to the right for the console and any
/// other way for the network log.
class ExitWindowView : public PromptWindowView {
public:
    static void describe(Describe<ExitWindowView>& type);

    static constexpr std::string_view SWIPE_CONSOLE = "swipe.console", SWIPE_LOG = "swipe.log";

    using PromptWindowView::PromptWindowView;

    void setContent(const Elements& layout) override;

private:
    void onSwipe(TouchControllerEvent& swipe);

    double lastSwipeMilliseconds_ = 0;
    int quickSwipes_ = 0;
};

/// Asks whether to leave the game.
class ExitWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ExitWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void leave();

    Weak<ApplicationManager> application_;
    Weak<ConsoleManager> console_;
    Weak<UINetLoggerManager> netLogger_;
};

}
