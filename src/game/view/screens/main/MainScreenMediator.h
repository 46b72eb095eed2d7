#pragma once

#include "game/Prelude.h"
#include "game/view/screens/main/MainScreenId.h"

namespace game::view {

class MainScreenView;
class MainUIMediator;
class ScrollView;
class ViewKit;

/// One page of the main screen. The mediator context owns both halves.
struct ScrollInfo {
    std::string id;
    Weak<MainUIMediator> mediator;
    Weak<ScrollView> view;
};

/// Assembles the main screen of its pages, its header and its tab bar.
class MainScreenMediator : public IMediator {
public:
    static void describe(Describe<MainScreenMediator>& type);

    void mediate(Object& target) override;
    void unmediate() override {}

    /// Each page calls it as it is mediated, which decides its place.
    void addTab(std::string_view id, MainUIMediator& mediator, ScrollView& view);
    /// Null for an id that no page has.
    MainUIMediator* getMediator(std::string_view id) const;
    /// Answers the page's mediator at once, while the pager is still on its way.
    MainUIMediator* navigateTo(std::string_view id);

    /// While it is locked, a swipe does not turn the page.
    void lock();
    void unlock();

    MainScreenView& view() const;

private:
    Weak<ViewKit> kit_;
    Weak<IMediatorContext> mediators_;
    Weak<MainScreenView> view_;
    std::vector<ScrollInfo> pages_;
};

}
