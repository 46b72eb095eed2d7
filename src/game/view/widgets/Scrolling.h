#pragma once

#include "game/Prelude.h"
#include "stage/controls/ScrollPane.h"

namespace game::view {

/// Hides the items of a scroll pane that are out of sight, so that a long list draws only what shows.
class ScrollerController : public Object {
public:
    /// It starts enabled only for a pane that snaps to pages.
    explicit ScrollerController(ScrollPane& scroller, bool horizontal = true);

    /// The usual list: enabled, vertical, over the rows in that box, each by its own height. The pane owns it.
    static ScrollerController& cullRows(ScrollPane& scroller, Container& box);

    /// Whether it runs by itself at every scroll.
    bool enabled = false;
    bool isHorizontal;
    bool isVertical() const { return !isHorizontal; }
    void setIsVertical(bool vertical) { isHorizontal = !vertical; }
    int itemWidth = 0, itemHeight = 0;
    /// Measures each item, instead of taking the sizes above.
    bool isDynamicSize = false;
    /// Moves the range that counts as in sight towards the start.
    double threshold = 0;
    /// Whose children to hide, instead of the pane's own.
    Weak<Container> customChildren;

    /// Call it after the items were laid out anew.
    void validate();
    void updateSizeByScrollerPage();
    void setItemSize(double width, double height);

    // Of the last pass.
    int visibles() const { return visibles_; }
    int elements() const { return elements_; }
    int itemsCount() const { return scroller_->numChildren(); }

private:
    void onScroll();

    Weak<ScrollPane> scroller_;
    int visibles_ = 0, elements_ = 0;
};

/// Makes a pager, or a list along one axis, of a scroll pane. The pane takes no touches while it is navigating.
class ScrollWrapper : public Object {
public:
    /// Any other text is a vertical layout.
    static constexpr std::string_view HORIZONTAL_LAYOUT = "horizontalLayout", VERTICAL_LAYOUT = "verticalLayout";

    /// The rectangle's x, y, width and height are the item layout's left, top, right and bottom paddings.
    ScrollWrapper(ScrollPane& container, std::string_view layoutType, bool usePage = true,
                  std::optional<Rect> paddingRect = std::nullopt);

    /// Animated, 0.4 s a page of distance.
    void navigateToPage(int index);
    /// Animated, in 1.5 s.
    void navigateTo(double position);
    /// At once.
    void goToPage(int index);

    ScrollPane& container() const { return *container_; }
    DisplayObject& getChildAt(int index) const { return container_->getChildAt(index); }
    int numChildren() const { return container_->numChildren(); }
    void invalidate() const { container_->invalidate(); }

    // The culling's.
    double threshold() const { return controller_->threshold; }
    void setThreshold(double threshold) { controller_->threshold = threshold; }
    bool enabled() const { return controller_->enabled; }
    void setEnabled(bool enabled) { controller_->enabled = enabled; }
    bool isDynamicSize() const { return controller_->isDynamicSize; }
    void setIsDynamicSize(bool dynamic) { controller_->isDynamicSize = dynamic; }
    bool isHorizontal() const { return controller_->isHorizontal; }
    void setIsHorizontal(bool horizontal) { controller_->isHorizontal = horizontal; }
    bool isVertical() const { return controller_->isVertical(); }
    void setIsVertical(bool vertical) { controller_->setIsVertical(vertical); }
    int itemHeight() const { return controller_->itemHeight; }
    void setItemHeight(double height) { controller_->itemHeight = toInt(height); }
    int itemWidth() const { return controller_->itemWidth; }
    void setItemWidth(double width) { controller_->itemWidth = toInt(width); }
    int itemsCount() const { return controller_->itemsCount(); }

    // The pane's.
    ScrollPane::AutoSizeMode autoSizeMode() const { return container_->autoSizeMode(); }
    void setAutoSizeMode(ScrollPane::AutoSizeMode mode) { container_->setAutoSizeMode(mode); }
    bool autoHideBackground() const { return container_->autoHideBackground(); }
    void setAutoHideBackground(bool hide) { container_->setAutoHideBackground(hide); }
    bool clipContent() const { return container_->clipContent(); }
    void setClipContent(bool clip) { container_->setClipContent(clip); }

private:
    int pageIndex() const;
    void scrollToPage(int index, double seconds);

    Weak<ScrollPane> container_;
    Ref<ScrollerController> controller_;
    bool horizontal_;
};

/// A pager whose pages are each the whole canvas.
class PageScrollContainer : public ScrollPane {
public:
    static constexpr std::string_view HORIZONTAL_LAYOUT = ScrollWrapper::HORIZONTAL_LAYOUT,
                                      VERTICAL_LAYOUT = ScrollWrapper::VERTICAL_LAYOUT;

    explicit PageScrollContainer(std::string_view layoutType, bool usePage = true);

    void navigateToPage(int index) { wrapper_->navigateToPage(index); }
    void navigateTo(double position) { wrapper_->navigateTo(position); }
    void goToPge(int index) { wrapper_->goToPage(index); }

    /// For the culling to take the new page size after a resize.
    ScrollWrapper& wrapper() const { return *wrapper_; }

private:
    Ref<ScrollWrapper> wrapper_;
};

}
