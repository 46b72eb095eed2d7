/*
 * Caps a label's width to the room that its icon and the margins leave, then centres the two as
 * one row.
 */
#include "game/view/kit/PriceRow.h"

#include "game/view/utils/LayoutSupport.h"

namespace game::view {

namespace {

constexpr double GAP = 5, MARGIN = 22;

}

void hugText(TextLabel& label, double room) {
    // Scaling is off while the width is measured, so a label shrunk for an earlier text starts
    // afresh.
    label.setAutoScale(false);
    label.setAutoSize(stage::AutoSize::Horizontal);
    if (label.width() <= room) return;
    label.setAutoSize(stage::AutoSize::None);
    label.setAutoScale(true);
    label.setWidth(room);
}

void centreIconAndText(const SpriteBox& box, DisplayObject& icon, TextLabel& label) {
    centreIconAndText(Point{box.contentWidth(), box.contentHeight()}, icon, label);
}

void centreIconAndText(Point room, DisplayObject& icon, TextLabel& label) {
    // In a room 200 wide with an icon of 40, the text gets at most 200 - 44 - 40 - 5 = 111.
    hugText(label, room.x - 2 * MARGIN - icon.width() - GAP);
    HorizontalLayoutSupport(GAP, AlignLayout::CENTER, AlignLayout::NONE).validate({&icon, &label}, room.x, room.y);
}

}
