#pragma once

#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/common/PromptWindowView.h"

namespace game::modules {
class ApplicationManager;
}

namespace game::view {

class ExitWindowView : public PromptWindowView {
public:
    using PromptWindowView::PromptWindowView;
};

/// Asks whether to leave the game.
class ExitWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ExitWindowMediator>& type);

private:
    void onMediate() override;
    void leave();

    Weak<ApplicationManager> application_;
};

}
