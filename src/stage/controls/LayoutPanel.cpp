/*
 * Gathers the children that count for layout and hands them to the layout object, or measures how
 * far they reach when there is none. A change in the layout, or a new room, invalidates the panel
 * so that it is arranged again.
 */
#include "stage/controls/LayoutPanel.h"

#include "stage/Describing.h"

#include <cmath>

namespace stage::controls {

void LayoutPanel::describe(Describe<LayoutPanel>& type) {
    type.base<Control>().property("layout", &LayoutPanel::layout, &LayoutPanel::setLayout);
}

void LayoutPanel::setLayout(Ref<ItemLayout> layout) {
    // Without this, a replaced layout that lives on elsewhere would go on invalidating the panel.
    if (layout_) layout_->changed.removeAllOf(this);
    layout_ = std::move(layout);
    if (layout_) layout_->changed.add({this, &Control::invalidate});
    invalidate();
}

void LayoutPanel::setRoom(Point room) {
    room_ = room;
    invalidate();
}

Point LayoutPanel::arrange() {
    std::vector<DisplayObject*> items;
    for (const Ref<DisplayObject>& child : children())
        if (child->includeInLayout() && child->includeInParentBounds()) items.push_back(child.get());

    // Each side falls back by itself: a box of 200 by NaN with a room of NaN by 480 gives 200 by
    // 480.
    const Point room{std::isnan(box().width) ? room_.x : box().width,
                     std::isnan(box().height) ? room_.y : box().height};
    if (layout_) return layout_->arrange(items, room);

    Point reach;
    for (const DisplayObject* item : items) {
        const Rect bounds = item->bounds();
        reach = {std::max(reach.x, bounds.right()), std::max(reach.y, bounds.bottom())};
    }
    return reach;
}

DisplayObject* LayoutPanel::hitContent(Point point) {
    contentSize();
    // Only what it lays out takes a touch: the panel itself is no control's hit area.
    return Container::hitContent(point); // NOLINT(bugprone-parent-virtual-call)
}

}
