#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/ViewKit.h"

namespace game::view {

class MainScreenMediator;

/// What the clan page shows under one of its tabs. It lives, and follows its managers, also while another is shown.
class ClanSubPage : public EventDispatcher {
public:
    static void describe(Describe<ClanSubPage>& type);

    /// Builds the view. Runs once, after injection.
    virtual void initialize() = 0;
    Container& view() const { return ui_.root(); }

protected:
    static constexpr ButtonOptions WITH_SOUND{.sound = Sounds::INTERFACE_CLICK_DEFAULT};

    /// While the input has the focus, a swipe does not turn the main screen's page.
    void holdPagerFor(TextEntry& input);

    Weak<ViewKit> kit_;
    Weak<ClanManager> clans_;
    Elements ui_;

private:
    void onFocusIn();
    void onFocusOut();

    Weak<MainScreenMediator> mainScreen_;
};

}
