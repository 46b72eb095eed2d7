/*
 * Two jobs for a scroll pane: hiding the items that lie outside its window, and moving it to a
 * page or position along one axis. Every scroll event reaches the controller, which, while
 * enabled, compares each item's place with the scroll position and sets its visibility. The
 * wrapper gives the pane its layout and snapping, then has the controller take its sizes from the
 * pane. Animated navigation turns touches off, and the pane's scroll-complete event turns them on
 * again.
 */
#include "game/view/widgets/Scrolling.h"

#include "game/view/Content.h"

namespace game::view {

namespace {

constexpr double SECONDS_A_PAGE = 0.4, SECONDS_TO_POSITION = 1.5;

}

ScrollerController::ScrollerController(ScrollPane& scroller, bool horizontal)
    : isHorizontal(horizontal), scroller_(scroller) {
    scroller.addEventListener(ScrollPane::SCROLL, {this, &ScrollerController::onScroll});
    updateSizeByScrollerPage();
}

ScrollerController& ScrollerController::cullRows(ScrollPane& scroller, Container& box) {
    const auto controller = make<ScrollerController>(scroller, false);
    controller->enabled = controller->isDynamicSize = true;
    controller->customChildren = box;
    // The local reference ends with this function, so the pane's ownership keeps the controller
    // alive for the caller.
    scroller.own(controller);
    return *controller;
}

void ScrollerController::validate() {
    const ScrollPane& pane = *scroller_;
    const double start = isHorizontal ? pane.horizontalScrollPosition() : pane.verticalScrollPosition();
    const double window = isHorizontal ? pane.width() : pane.height() / pane.scaleY();
    // A reference to the field: when sizes are dynamic, each measurement overwrites it, and the
    // last item's size stays there after the pass.
    int& size = isHorizontal ? itemWidth : itemHeight;

    const Container::Children& items = customChildren ? customChildren->children() : pane.children();
    elements_ = int(items.size());
    visibles_ = 0;
    for (const Ref<DisplayObject>& item : items) {
        if (isDynamicSize) size = toInt(isHorizontal ? item->width() : item->height());
        const double position = (isHorizontal ? item->x() : item->y()) + threshold;
        // Both edges count as in sight. With start 300, window 400, size 100 and no threshold,
        // items at 200 and 700 show, and one at 701 is hidden. A threshold of 50 shows the item at
        // 150 and hides the one at 700.
        item->setVisible(position + size >= start && position <= start + window);
        visibles_ += item->visible();
    }
}

void ScrollerController::updateSizeByScrollerPage() {
    // This overwrites `enabled`, so a value set by hand has to be set after this call.
    enabled = scroller_->snapToPages();
    setItemSize(scroller_->pageWidth(), scroller_->height());
}

void ScrollerController::setItemSize(double width, double height) {
    itemWidth = toInt(width);
    itemHeight = toInt(height);
}

void ScrollerController::onScroll() {
    if (enabled) validate();
}

ScrollWrapper::ScrollWrapper(ScrollPane& container, std::string_view layoutType, bool usePage,
                             std::optional<Rect> paddingRect)
    : container_(container), controller_(make<ScrollerController>(container)),
      horizontal_(layoutType == HORIZONTAL_LAYOUT) {
    controller_->enabled = true;

    Ref<stage::ItemLayout> layout = make<stage::VerticalLayout>();
    if (horizontal_) layout = make<stage::HorizontalLayout>();
    controller_->isHorizontal = horizontal_;
    if (paddingRect) {
        layout->setPaddingLeft(paddingRect->x);
        layout->setPaddingTop(paddingRect->y);
        layout->setPaddingRight(paddingRect->width);
        layout->setPaddingBottom(paddingRect->height);
    }
    container.setLayout(layout);

    container.setSnapToPages(usePage);
    container.setHasElasticEdges(true);
    container.setClipContent(false);

    // Must follow `setSnapToPages`, whose flag it copies into `enabled`: without paging, the
    // culling is off until `setEnabled` turns it on.
    controller_->updateSizeByScrollerPage();
    container.addEventListener(ScrollPane::SCROLL_COMPLETE, {this, [this] { container_->setTouchable(true); }});
}

void ScrollWrapper::navigateToPage(int index) {
    // Leaves before touches go off, since a scroll to the present page might bring no completion
    // event to turn them on.
    if (index == pageIndex()) return;
    container_->setTouchable(false);
    // From page 1 to page 4 this takes 3 * 0.4 = 1.2 seconds.
    scrollToPage(index, std::abs(index - pageIndex()) * SECONDS_A_PAGE);
}

void ScrollWrapper::navigateTo(double position) {
    if (position == (horizontal_ ? container_->horizontalScrollPosition() : container_->verticalScrollPosition()))
        return;
    container_->setTouchable(false);
    container_->scrollToPosition(horizontal_ ? position : 0, horizontal_ ? 0 : position, SECONDS_TO_POSITION);
}

void ScrollWrapper::goToPage(int index) {
    if (index != pageIndex()) scrollToPage(index, 0);
}

int ScrollWrapper::pageIndex() const {
    return horizontal_ ? container_->horizontalPageIndex() : container_->verticalPageIndex();
}

void ScrollWrapper::scrollToPage(int index, double seconds) {
    // The other axis gets -1 for its page: page 2 is passed as (2, -1) when horizontal and as (-1,
    // 2) when vertical.
    container_->scrollToPageIndex(horizontal_ ? index : -1, horizontal_ ? -1 : index, seconds);
}

PageScrollContainer::PageScrollContainer(std::string_view layoutType, bool usePage) {
    setPageWidth(Content::scale(Content::contentWidth));
    setPageHeight(Content::scale(Content::contentHeight));
    setSize(Content::scale(Content::contentWidth), Content::scale(Content::contentHeight));
    // Comes after the page sizes, because the wrapper's constructor reads them for the culling.
    wrapper_ = make<ScrollWrapper>(*this, layoutType, usePage);
}

}
