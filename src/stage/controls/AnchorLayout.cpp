#include "stage/controls/AnchorLayout.h"

#include "stage/Describing.h"
#include "stage/display/DisplayObject.h"

#include <cmath>

namespace stage::controls {

void AnchorLayoutData::describe(Describe<AnchorLayoutData>& type) {
    using D = AnchorLayoutData;
    type.field("left", &D::left)
        .field("top", &D::top)
        .field("right", &D::right)
        .field("bottom", &D::bottom)
        .field("horizontalCenter", &D::horizontalCenter)
        .field("verticalCenter", &D::verticalCenter);
}

void AnchorLayout::describe(Describe<AnchorLayout>& type) {
    type.base<ItemLayout>();
}

namespace {

bool isSet(double anchor) {
    return !std::isnan(anchor);
}

/// One axis of an item's anchors: the near side, the far side and the centre.
struct Anchors {
    double near, far, centre;

    /// How far from the room's near side its far side must be to hold the item, or NaN for an item that follows it.
    double reach(double length) const {
        if (isSet(near)) return near + length + (isSet(far) ? far : 0);
        if (isSet(far)) return length + far;
        if (isSet(centre)) return length + 2 * std::abs(centre);
        return NaN;
    }
    /// Where its near side goes in a room that long, or NaN where it has no anchor.
    double start(double length, double room) const {
        if (isSet(near)) return near;
        if (isSet(far)) return room - far - length;
        if (isSet(centre)) return (room - length) / 2 + centre;
        return NaN;
    }
};

const AnchorLayoutData* anchorsOf(const DisplayObject& item) {
    return dynamic_cast<const AnchorLayoutData*>(item.layoutData().get());
}

}

Point AnchorLayout::arrange(Items items, Point room) const {
    const Point inner = room - paddingBefore() - paddingAfter();
    Point reach;
    for (DisplayObject* item : items) {
        const AnchorLayoutData* data = anchorsOf(*item);
        if (!data) {
            const Rect bounds = item->bounds();
            reach = {std::max(reach.x, bounds.right() - paddingBefore().x),
                     std::max(reach.y, bounds.bottom() - paddingBefore().y)};
            continue;
        }
        if (isSet(data->left) && isSet(data->right) && !std::isnan(inner.x))
            item->setWidth(std::max(0.0, inner.x - data->left - data->right));
        if (isSet(data->top) && isSet(data->bottom) && !std::isnan(inner.y))
            item->setHeight(std::max(0.0, inner.y - data->top - data->bottom));
        const Rect bounds = item->bounds();
        const double across = Anchors{data->left, data->right, data->horizontalCenter}.reach(bounds.width);
        const double down = Anchors{data->top, data->bottom, data->verticalCenter}.reach(bounds.height);
        reach = {std::max(reach.x, isSet(across) ? across : bounds.right() - paddingBefore().x),
                 std::max(reach.y, isSet(down) ? down : bounds.bottom() - paddingBefore().y)};
    }

    const Point area{std::isnan(inner.x) ? reach.x : inner.x, std::isnan(inner.y) ? reach.y : inner.y};
    for (DisplayObject* item : items) {
        const AnchorLayoutData* data = anchorsOf(*item);
        if (!data) continue;
        const Rect bounds = item->bounds();
        const double x = Anchors{data->left, data->right, data->horizontalCenter}.start(bounds.width, area.x);
        const double y = Anchors{data->top, data->bottom, data->verticalCenter}.start(bounds.height, area.y);
        // Moved by how far its bounds must go, so that pivot, scale and mirroring need no reckoning.
        if (isSet(x)) item->setX(item->x() + paddingBefore().x + x - bounds.x);
        if (isSet(y)) item->setY(item->y() + paddingBefore().y + y - bounds.y);
    }
    return paddingBefore() + area + paddingAfter();
}

}
