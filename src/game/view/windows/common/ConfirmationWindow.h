#pragma once

#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/common/PromptWindowView.h"

namespace game::view {

/// Its button does not glow under a mouse.
class ConfirmationWindowView : public PromptWindowView {
public:
    static void describe(Describe<ConfirmationWindowView>& type);

    using PromptWindowView::PromptWindowView;

protected:
    bool buttonGlows() const override { return false; }
};

/// Asks the question of its `ConfirmationData`.
class ConfirmationWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ConfirmationWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void confirm();
};

}
