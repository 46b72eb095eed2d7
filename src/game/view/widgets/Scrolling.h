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
    enum LayoutType { HORIZONTAL_LAYOUT, VERTICAL_LAYOUT };
    struct Padding {
        double left, top, right, bottom;
    };

    ScrollWrapper(ScrollPane& container, LayoutType layoutType, bool usePage = true, const Padding& padding = {});

    void navigateToPage(int index);
    void navigateTo(double position);
    /// At once.
    void goToPage(int index);

    ScrollPane& container() const { return *container_; }
    ScrollerController& controller() const { return *controller_; }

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
    explicit PageScrollContainer(ScrollWrapper::LayoutType layoutType, bool usePage = true);

    void navigateToPage(int index) { wrapper_->navigateToPage(index); }
    void navigateTo(double position) { wrapper_->navigateTo(position); }
    void goToPge(int index) { wrapper_->goToPage(index); }

    ScrollWrapper& wrapper() const { return *wrapper_; }

private:
    Ref<ScrollWrapper> wrapper_;
};

}
