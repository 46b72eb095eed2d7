/*
 * Places a panel's items by one of several rules. The arrange methods take the paddings off the
 * room, measure the items, put each one down through `place`, and answer the size reached with the
 * paddings added back. A NaN side of the room stands for one that follows the content, and it
 * stays NaN through the subtraction until a method tests for it or passes over it. The general
 * arrange works on rows from breakIntoRows, while the spinner and the waterfall bring their own.
 */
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

void SpinnerLayout::describe(Describe<SpinnerLayout>& type) {
    type.base<ItemLayout>().property("selectedIndex", &SpinnerLayout::selectedIndex, &SpinnerLayout::setSelectedIndex);
}

void HorizontalSpinnerLayout::describe(Describe<HorizontalSpinnerLayout>& type) {
    type.base<SpinnerLayout>();
}

void VerticalSpinnerLayout::describe(Describe<VerticalSpinnerLayout>& type) {
    type.base<SpinnerLayout>();
}

void WaterfallLayout::describe(Describe<WaterfallLayout>& type) {
    type.base<ItemLayout>().property("requestedColumnCount", &WaterfallLayout::requestedColumnCount,
                                     &WaterfallLayout::setRequestedColumnCount);
}

void ItemLayout::place(DisplayObject& item, Point corner) {
    // An item's position is where its pivot lies, so the corner is shifted by the scaled pivot: a
    // corner at 100 with a pivot of 10 and a scale of 2 gives 120.
    item.setPosition(corner.x + item.pivotX() * std::abs(item.scaleX()),
                     corner.y + item.pivotY() * std::abs(item.scaleY()));
}

void ItemLayout::setGap(double gap) {
    change(gap_, {gap, gap});
}

// Splits the items, in their order, into runs that each form a row. A row holds no copies but a
// view into the caller's array, so it is valid only while that array is.
std::vector<ItemLayout::Row> ItemLayout::breakIntoRows(Items items, double roomWidth) const {
    std::vector<Row> rows;
    // Taken by reference, because a new row's view starts at this very address; a copy would leave
    // it pointing at a loop variable.
    for (DisplayObject* const& item : items) {
        const Point size{item->width(), item->height()};
        // The width offered is what the row would have with this item and the gap before it. The
        // first item opens a row without being asked about, so one wider than the room still gets
        // a place.
        if (rows.empty() || breaksRow(rows.back().size.x + gap_.x + size.x, roomWidth)) {
            rows.push_back({{&item, 1}, size});
            continue;
        }
        Row& row = rows.back();
        // The items lie side by side in the array, so a view longer by one takes in the present
        // item.
        row = {{row.items.data(), row.items.size() + 1}, {row.size.x + gap_.x + size.x, std::max(row.size.y, size.y)}};
    }
    return rows;
}

Point ItemLayout::arrange(Items items, Point room) const {
    room = room - before_ - after_;
    const std::vector<Row> rows = breakIntoRows(items, room.x);
    // Starts one gap below zero to cancel the gap that the loop adds before the first row: rows of
    // 30 and 20 with a gap of 5 give -5 + 35 + 25 = 55.
    Point taken{0, rows.empty() ? 0 : -gap_.y};
    for (const Row& row : rows)
        taken = {std::max(taken.x, row.size.x), taken.y + gap_.y + row.size.y};

    // `fmax` passes over a side that is NaN.
    const Point area{std::fmax(room.x, taken.x), std::fmax(room.y, taken.y)};
    // The area is at least as large as what is taken, so the space to share out is never negative
    // and rows that overflow start at the padding.
    double y = before_.y + alignOffset(verticalAlign_, area.y - taken.y);
    for (const Row& row : rows) {
        double x = before_.x + alignOffset(horizontalAlign_, area.x - row.size.x);
        for (DisplayObject* item : row.items) {
            // The vertical alignment counts twice: above for the block of rows in the area, and
            // here for an item lower than its row.
            place(*item, {x, y + alignOffset(verticalAlign_, row.size.y - item->height())});
            x += item->width() + gap_.x;
        }
        y += row.size.y + gap_.y;
    }
    // Answers the room that the rows take, not the area they were aligned in, which may be larger.
    return before_ + taken + after_;
}

}

namespace stage::controls {
namespace {

/// A point's side along a line and across it.
double alongOf(Point point, bool vertical) {
    return vertical ? point.y : point.x;
}
double acrossOf(Point point, bool vertical) {
    return vertical ? point.x : point.y;
}
Point pointOf(double along, double across, bool vertical) {
    return vertical ? Point{across, along} : Point{along, across};
}
Point sizeOf(const DisplayObject& item) {
    return {item.width(), item.height()};
}

}

Point SpinnerLayout::arrange(Items items, Point room) const {
    const bool vertical = isVertical();
    const double gapAlong = alongOf(gap(), vertical);
    double length = 0, thickness = 0;
    for (const DisplayObject* item : items) {
        // The gap belongs before each item but the first.
        length += alongOf(sizeOf(*item), vertical) + (item == items.front() ? 0 : gapAlong);
        thickness = std::max(thickness, acrossOf(sizeOf(*item), vertical));
    }
    const Point inner = room - paddingBefore() - paddingAfter();
    // A side that is set holds even when the items need more; they then reach beyond it.
    const Point area = pointOf(std::isnan(alongOf(inner, vertical)) ? length : alongOf(inner, vertical),
                               std::isnan(acrossOf(inner, vertical)) ? thickness : acrossOf(inner, vertical), vertical);
    // Has to come before the remainders below, which would divide by zero.
    if (items.empty()) return paddingBefore() + area + paddingAfter();

    const auto count = static_cast<int>(items.size());
    // The remainder of a negative number is negative in C++, hence the second one. With 5 items,
    // -1 becomes 4 and 7 becomes 2.
    const int selected = ((selectedIndex_ % count) + count) % count;
    const auto at = [&](int offset) -> DisplayObject& {
        return *items[static_cast<size_t>((selected + offset) % count)];
    };
    const auto put = [&](DisplayObject& item, double start) {
        const double across = (acrossOf(area, vertical) - acrossOf(sizeOf(item), vertical)) / 2;
        place(item, paddingBefore() + pointOf(start, across, vertical));
    };
    // The selected one and the half of the others after it go forwards from the middle; the rest go backwards.
    const int following = count / 2;
    // In an area of 300 a selected item of 100 starts at 100. With a gap of 10 the next starts at
    // 210, and one of 80 before it at 100 - 90 = 10.
    const double first = (alongOf(area, vertical) - alongOf(sizeOf(at(0)), vertical)) / 2;
    double next = first;
    // With 5 items this places offsets 0, 1 and 2, and the loop below places 4 and then 3; with 4
    // items only offset 3 is left for it.
    for (int offset = 0; offset <= following; ++offset) {
        put(at(offset), next);
        next += alongOf(sizeOf(at(offset)), vertical) + gapAlong;
    }
    double previous = first;
    // Runs down from the last offset, which is the selected item's direct neighbour, so that each
    // start follows from the one placed before.
    for (int offset = count - 1; offset > following; --offset) {
        previous -= gapAlong + alongOf(sizeOf(at(offset)), vertical);
        put(at(offset), previous);
    }
    return paddingBefore() + area + paddingAfter();
}

Point WaterfallLayout::arrange(Items items, Point room) const {
    const Point before = paddingBefore(), after = paddingAfter(), gaps = gap();
    // All columns are as wide as the widest item.
    double columnWidth = 0;
    for (const DisplayObject* item : items)
        columnWidth = std::max(columnWidth, item->width());

    const double roomWidth = room.x - before.x - after.x;
    int columns = requestedColumnCount_;
    // A count of zero asks for as many columns as fit. One gap is added to the room because the
    // last column has none after it: 320 with columns of 100 and gaps of 10 gives 330 / 110 = 3.
    // The tiny addition keeps a quotient that rounds to just under 3 from losing a column.
    if (!columns)
        columns = std::isnan(roomWidth) || columnWidth <= 0
                      ? 1
                      : std::max(1, static_cast<int>((roomWidth + gaps.x) / (columnWidth + gaps.x) + 1e-9));
    std::vector<double> heights(static_cast<size_t>(columns), 0);
    std::vector<bool> used(heights.size(), false);
    const double blockWidth = columns * columnWidth + (columns - 1) * gaps.x;
    // A block wider than the room, or a room that is NaN, leaves nothing to share out, so the
    // block starts at the left padding.
    const double left = before.x + alignOffset(horizontalAlign(), std::fmax(roomWidth, blockWidth) - blockWidth);
    for (DisplayObject* item : items) {
        // Among equally short columns the first wins, so the first items fill the top from left to
        // right.
        const auto shortest = static_cast<size_t>(std::min_element(heights.begin(), heights.end()) - heights.begin());
        double& foot = heights[shortest];
        // Told by a flag and not by the height, so that an item of no height is still followed by
        // a gap.
        if (used[shortest]) foot += gaps.y;
        place(*item, {left + static_cast<double>(shortest) * (columnWidth + gaps.x), before.y + foot});
        foot += item->height();
        used[shortest] = true;
    }
    const double tallest = *std::max_element(heights.begin(), heights.end());
    // The width counts every column, even those that got no item; without items only the paddings
    // remain.
    return before + Point{items.empty() ? 0 : blockWidth, tallest} + after;
}

}
