#pragma once

#include "game/view/ContentView.h"
#include "game/view/screens/main/MainScreenId.h"

namespace game::view {

class PageScrollContainer;
class UITabBarView;

/// A pager between a header and a tab bar. Dispatches "change" whenever another page becomes the active one.
class MainScreenView : public ScreenView {
public:
    static constexpr int START_PAGE = 2;

    MainScreenView();

    /// To the right of those that it has.
    ScrollView& add(ScrollView& page);
    /// Answers the page at once, while the pager is still on its way.
    ScrollView& navigateTo(std::string_view id);
    /// Null until the pager has first been laid out.
    ScrollView* currentView() const { return activePage_.get(); }

    UITabBarView* tabBar() const { return tabBar_.get(); }
    void setTabBar(UITabBarView& tabBar);
    /// The main screen's background lies in the pager, behind the pages.
    DisplayObject* background() const;
    void setBackground(const Ref<DisplayObject>& background);

    /// While it is locked, a swipe does not turn the page; a tab still does.
    void scrollLock();
    void scrollUnlock();

private:
    bool updateContentViewSize() override;
    void onAddedToStage();
    void onResize();
    void layOutPager();
    void layOutTabBar();

    void onScroll();
    void onScrollComplete();
    void onBeginInteraction() { interaction_ = true; }
    void onEndInteraction() { interaction_ = false; }
    void activateCurrentPage();
    void hideOtherPages();
    void fadeHeader();
    void moveSlider();

    Ref<PageScrollContainer> pager_;
    std::vector<Weak<ScrollView>> pages_;
    Weak<ScrollView> activePage_;
    Weak<UITabBarView> tabBar_;
    /// While a finger drags the pager.
    bool interaction_ = false;
    /// The page that the next scroll report jumps back to, after the pages changed their size.
    double pendingPageIndex_ = START_PAGE;
    bool listensToResize_ = false;
};

}
