#include "stage/controls/ItemLayouts.h"

#include "stage/Describing.h"
#include "stage/display/DisplayObject.h"

#include <cmath>

namespace stage::controls {

void ItemLayout::describe(Describe<ItemLayout>& type) {
    type.setter("gap", &ItemLayout::setGap)
        .setter("horizontalGap", &ItemLayout::setHorizontalGap)
        .setter("verticalGap", &ItemLayout::setVerticalGap)
        .setter("paddingLeft", &ItemLayout::setPaddingLeft)
        .setter("paddingTop", &ItemLayout::setPaddingTop)
        .setter("paddingRight", &ItemLayout::setPaddingRight)
        .setter("paddingBottom", &ItemLayout::setPaddingBottom)
        .setter("horizontalAlign", &ItemLayout::setHorizontalAlign)
        .setter("verticalAlign", &ItemLayout::setVerticalAlign);
}

void HorizontalLayout::describe(Describe<HorizontalLayout>& type) {
    type.base<ItemLayout>();
}

void VerticalLayout::describe(Describe<VerticalLayout>& type) {
    type.base<ItemLayout>();
}

void WrapLayout::describe(Describe<WrapLayout>& type) {
    type.base<ItemLayout>();
}

void ItemLayout::setGap(double gap) {
    change(gap_, {gap, gap});
}

std::vector<ItemLayout::Row> ItemLayout::breakIntoRows(Items items, double roomWidth) const {
    std::vector<Row> rows;
    for (DisplayObject* const& item : items) {
        const Point size{item->width(), item->height()};
        if (rows.empty() || breaksRow(rows.back().size.x + gap_.x + size.x, roomWidth)) {
            rows.push_back({{&item, 1}, size});
            continue;
        }
        Row& row = rows.back();
        row = {{row.items.data(), row.items.size() + 1}, {row.size.x + gap_.x + size.x, std::max(row.size.y, size.y)}};
    }
    return rows;
}

Point ItemLayout::arrange(Items items, Point room) const {
    room = room - before_ - after_;
    const std::vector<Row> rows = breakIntoRows(items, room.x);
    Point taken{0, rows.empty() ? 0 : -gap_.y};
    for (const Row& row : rows)
        taken = {std::max(taken.x, row.size.x), taken.y + gap_.y + row.size.y};

    // `fmax` passes over a side that is NaN.
    const Point area{std::fmax(room.x, taken.x), std::fmax(room.y, taken.y)};
    double y = before_.y + alignOffset(verticalAlign_, area.y - taken.y);
    for (const Row& row : rows) {
        double x = before_.x + alignOffset(horizontalAlign_, area.x - row.size.x);
        for (DisplayObject* item : row.items) {
            const double top = y + alignOffset(verticalAlign_, row.size.y - item->height());
            item->setPosition(x + item->pivotX() * std::abs(item->scaleX()),
                              top + item->pivotY() * std::abs(item->scaleY()));
            x += item->width() + gap_.x;
        }
        y += row.size.y + gap_.y;
    }
    return before_ + taken + after_;
}

}
