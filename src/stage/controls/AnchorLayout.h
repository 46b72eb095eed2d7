#pragma once

#include "base/Numbers.h"
#include "stage/controls/ItemLayouts.h"

namespace stage::controls {

/// Where an item of an `AnchorLayout` stands, as its `layoutData`. A side that is set keeps the item's same side that
/// far inside the room; a centre that is set keeps its middle that far from the room's. Two opposite sides stretch
/// the item between them. Whatever is NaN is not set. Set it before the item is laid out, or `invalidate` the panel.
class AnchorLayoutData : public virtual Object {
public:
    static void describe(Describe<AnchorLayoutData>& type);

    double left = NaN, top = NaN, right = NaN, bottom = NaN;
    double horizontalCenter = NaN, verticalCenter = NaN;
};

/// Places each item that has an `AnchorLayoutData` by its anchors; the others, and the sides that have no anchor, stay
/// where they are put. A side of the room that follows the content reaches just as far as the items. Gaps and
/// alignment mean nothing here; the paddings narrow the room.
class AnchorLayout final : public ItemLayout {
public:
    static void describe(Describe<AnchorLayout>& type);

    Point arrange(Items items, Point room) const override;
};

}
