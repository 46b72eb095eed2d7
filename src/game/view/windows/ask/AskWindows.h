#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

// The two questions between the battle page and a fight.
namespace game::view {

/// Its question is all content.
class AskBattleWindowView : public WindowView {
public:
    using WindowView::WindowView;
};

class AskTrainWindowView : public WindowView {
public:
    using WindowView::WindowView;
};

class AskWindowMediator : public WindowMediator {
public:
    static void describe(Describe<AskWindowMediator>& type);

protected:
    void createQuestion(const LayoutReference& layout, std::string_view description);
    /// The window closes afterwards.
    virtual void onYes() = 0;

    Weak<ServerRequest> request_;
};

/// Warns that a victory will find no free chest slot.
class AskBattleWindowMediator : public AskWindowMediator {
public:
    static void describe(Describe<AskBattleWindowMediator>& type);

private:
    void onMediate() override;
    void onYes() override;

    Weak<ScreenManager> screens_;
};

class AskTrainWindowMediator : public AskWindowMediator {
public:
    static void describe(Describe<AskTrainWindowMediator>& type) { type.base<AskWindowMediator>(); }

private:
    void onMediate() override;
    void onYes() override;
};

}
