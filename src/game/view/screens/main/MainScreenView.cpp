/*
 * Joins a horizontal pager, a tab bar and a fading header into one screen. The pager's scroll
 * reports drive the rest: onScroll moves the slider, switches the active page and fades the
 * header, while onScrollComplete settles the selected tab and hides the other pages. A tap on a
 * tab and navigateTo only ask the pager to move, so the active page changes through those same
 * reports. pendingPageIndex_ carries the shown page across a change of size, from
 * updateContentViewSize to the next onScroll.
 */
#include "game/view/screens/main/MainScreenView.h"

#include "game/view/Content.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/tab/UITabBarView.h"
#include "game/view/widgets/Scrolling.h"
#include "stage/display/Stage.h"

namespace game::view {

namespace {

/// The header fades out on the way to this page, and stays away beyond it.
constexpr int FIRST_PAGE_WITHOUT_HEADER = 3;
constexpr double RESIZE_SECONDS = 0.01;

void setScrollPolicies(ScrollPane& pane, ScrollPane::Policy policy) {
    pane.setHorizontalScrollPolicy(policy);
    pane.setVerticalScrollPolicy(policy);
}

}

MainScreenView::MainScreenView() : pager_(make<PageScrollContainer>(ScrollWrapper::HORIZONTAL_LAYOUT)) {
    pager_->addEventListener(ScrollPane::SCROLL, {this, &MainScreenView::onScroll});
    pager_->addEventListener(ScrollPane::SCROLL_COMPLETE, {this, &MainScreenView::onScrollComplete});
    pager_->addEventListener(ScrollPane::BEGIN_INTERACTION, {this, &MainScreenView::onBeginInteraction});
    pager_->addEventListener(ScrollPane::END_INTERACTION, {this, &MainScreenView::onEndInteraction});
    pager_->goToPge(START_PAGE);
    setContent(pager_);
    addEventListener(stage::Event::ADDED_TO_STAGE, {this, &MainScreenView::onAddedToStage});
}

void MainScreenView::onAddedToStage() {
    // The screen can join the stage again and again, but the resize listener belongs to the stage
    // and is added only the first time.
    if (std::exchange(listensToResize_, true)) return;
    stage()->addEventListener(stage::Event::RESIZE, {this, &MainScreenView::onResize});
}

// The pages have changed their width under the pager: it settles on the page it showed.
void MainScreenView::onResize() {
    if (activePage_) pager_->scrollToPageIndex(activePage_->indexPage(), -1, RESIZE_SECONDS);
}

ScrollView& MainScreenView::add(ScrollView& page) {
    page.setName(page.id());
    // The index is the count before this page joins, so the third page added gets 2, which equals
    // START_PAGE, and is the one that starts out visible.
    page.setIndexPage(int(pages_.size()));
    page.setVisible(page.indexPage() == START_PAGE);
    pages_.emplace_back(page);
    pager_->insert(&page);
    return page;
}

ScrollView& MainScreenView::navigateTo(std::string_view id) {
    const auto page = std::find_if(pages_.begin(), pages_.end(), [id](const auto& each) { return each->id() == id; });
    if (page == pages_.end()) throw RangeError(formatString("The main screen has no page \"{0}\"", id));
    pager_->navigateToPage((*page)->indexPage());
    return **page;
}

void MainScreenView::setTabBar(UITabBarView& tabBar) {
    tabBar_ = tabBar;
    // The tab's index is used as the page's index, so the pages have to be added in the same order
    // as the tabs.
    tabBar.addEventListener(stage::Event::TRIGGERED,
                            {this, [this](stage::Event& tap) { pager_->navigateToPage(tap.data().toInt()); }});
    tabBar.setY(Content::round(contentHeight() - tabBar.height()));
    moveSlider();
    insert(&tabBar);
}

DisplayObject* MainScreenView::background() const {
    return pager_->backgroundSkin();
}

void MainScreenView::setBackground(const Ref<DisplayObject>& background) {
    pager_->setBackgroundSkin(background);
}

void MainScreenView::scrollLock() {
    setScrollPolicies(*pager_, ScrollPane::Policy::Off);
}

void MainScreenView::scrollUnlock() {
    setScrollPolicies(*pager_, ScrollPane::Policy::Auto);
}

bool MainScreenView::updateContentViewSize() {
    // Noted before the pages are resized, so that onScroll can bring the pager back to the page
    // that is showing now.
    pendingPageIndex_ = pager_->horizontalPageIndex();
    if (!ScreenView::updateContentViewSize()) return false;
    layOutPager();
    if (tabBar_) layOutTabBar();
    return true;
}

// A page is never narrower than the canvas, so on a phone its sides lie off the screen. The pager itself stays on its
// page when the pages change their width.
void MainScreenView::layOutPager() {
    const double pageWidth = Content::round(std::max(Content::contentWidth * contentScale(*this), contentWidth()));
    const double pageHeight = Content::round(std::max(Content::contentHeight * contentScale(*this), contentHeight()));
    for (const Weak<ScrollView>& page : pages_) {
        page->setWidth(pageWidth);
        page->setHeight(pageHeight);
    }
    pager_->setScale(1);
    pager_->setPageWidth(pageWidth);
    pager_->setPageHeight(pageHeight);
    pager_->setSize(pageWidth, pageHeight);
    // Centres a pager that may be larger than the canvas: with a canvas 1000 wide and pages 1200
    // wide, x is -100, and 100 is cut off on either side.
    pager_->setPosition(
        {Content::round((contentWidth() - pageWidth) / 2), Content::round((contentHeight() - pageHeight) / 2)});
    // The culling measures the pages by their width, which has just changed.
    pager_->wrapper().setItemWidth(pageWidth);
    pager_->wrapper().setItemHeight(pageHeight);
    pager_->invalidate();
}

void MainScreenView::layOutTabBar() {
    tabBar_->setScale(contentScale(*this));
    tabBar_->setY(Content::round(contentHeight() - tabBar_->height()));
    // The width is given in the bar's own units, before scaling: at a scale of 0.5 a canvas 540
    // wide needs a width of 1080.
    tabBar_->setWidth(contentWidth() / contentScale(*this));
    tabBar_->setPage(pager_->horizontalPageIndex());
    tabBar_->updateTabs();
}

void MainScreenView::onScroll() {
    // Under a finger the selected tab stays.
    if (tabBar_ && !interaction_ && pager_->horizontalProgress() != 0) tabBar_->setPage(pager_->horizontalPageIndex());
    if (tabBar_) moveSlider();
    activateCurrentPage();
    if (header()) fadeHeader();
    // The index is swapped for NaN before the pager is called, so a scroll report raised by this
    // very jump finds nothing pending and does not jump again.
    if (!std::isnan(pendingPageIndex_)) pager_->scrollToPageIndex(toInt(std::exchange(pendingPageIndex_, NaN)), -1, 0);
}

void MainScreenView::onScrollComplete() {
    // Catches up with the page reached if a finger kept the selected tab from following during the
    // scroll.
    if (tabBar_) tabBar_->setPage(pager_->horizontalPageIndex());
    hideOtherPages();
    interaction_ = false;
}

void MainScreenView::activateCurrentPage() {
    const size_t index = size_t(pager_->horizontalPageIndex());
    // A negative index turns into a huge size_t, so this one comparison rejects both ends of the
    // range, and also a screen that has no pages yet.
    if (index >= pages_.size() || pages_[index].get() == currentView()) return;
    // The first activation has no page to leave, hence the null check. activePage_ already names
    // the new page when the old one is deactivated.
    if (const Weak<ScrollView> left = std::exchange(activePage_, pages_[index])) left->deactivate();
    activePage_->activate();
    // Sent last, so a listener that asks for currentView() gets the new page, already activated.
    dispatchEventWith(stage::Event::CHANGE);
}

void MainScreenView::hideOtherPages() {
    for (const Weak<ScrollView>& page : pages_)
        page->setVisible(page->indexPage() == pager_->horizontalPageIndex());
}

void MainScreenView::fadeHeader() {
    const double position = pager_->horizontalScrollPosition() / pager_->pageWidth();
    // For pages 1000 wide, a scroll position of 2000 gives 3 - 2 = 1, 2500 gives 0.5, and 3000 or
    // more gives 0. The header takes touches only at exactly 1, so it stops answering as soon as
    // it begins to fade.
    const double alpha = Math2::clamp(FIRST_PAGE_WITHOUT_HEADER - position, 0, 1);
    header()->setAlpha(alpha);
    header()->setTouchable(alpha == 1);
}

void MainScreenView::moveSlider() {
    tabBar_->updateScrollPosition(pager_->horizontalScrollPosition(), pager_->maxHorizontalScrollPosition());
}

}
