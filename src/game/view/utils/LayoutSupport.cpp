/*
 * Lays out children as a row, a column or a wrapping grid, then aligns the group as a whole in a
 * box. validate() drives both passes: a subclass's place() sets positions from the origin and
 * answers the height to align in, and validateAlign() then adds one common offset to every child.
 * The second pass builds on the first, so running it alone twice would shift the children twice.
 */
#include "game/view/utils/LayoutSupport.h"

namespace game::view {

namespace {

using Children = LayoutSupport::Children;

/// Where an alignment puts a thing along one axis; a name of the other axis, or none at all, is `None`.
enum class Place { None, Start, Middle, End };

Place across(std::string_view align) {
    return align == AlignLayout::LEFT     ? Place::Start
           : align == AlignLayout::CENTER ? Place::Middle
           : align == AlignLayout::RIGHT  ? Place::End
                                          : Place::None;
}

Place down(std::string_view align) {
    return align == AlignLayout::TOP      ? Place::Start
           : align == AlignLayout::CENTER ? Place::Middle
           : align == AlignLayout::BOTTOM ? Place::End
                                          : Place::None;
}

/// How much of the spare room comes before the thing aligned.
double shareOf(Place place, double spare) {
    return place == Place::Middle ? spare / 2 : place == Place::End ? spare : 0;
}

// The offset along one axis for a group that starts at 0. With room 100, taken 40 and paddings of
// 10, the spare room is 40, so Start gives 10, Middle 30 and End 50. A NaN room would otherwise
// make the positions NaN.
double shift(Place place, double room, double taken, double before, double after) {
    if (place == Place::None || std::isnan(room)) return 0;
    return before + shareOf(place, room - taken - before - after);
}

// Children that opt out of their parent's bounds do not count here, yet validateAlign() shifts
// them with the rest.
Rect boundsOf(const Children& children) {
    std::optional<Rect> all;
    for (const Ref<DisplayObject>& child : children)
        if (child->includeInParentBounds()) all = all ? all->united(child->bounds()) : child->bounds();
    return all.value_or(Rect{});
}

// The size getter and position setter of one axis, so that the same routines serve rows and
// columns.
struct Axis {
    double (DisplayObject::*size)() const;
    void (DisplayObject::*moveTo)(double);
};
constexpr Axis ACROSS{&DisplayObject::width, &DisplayObject::setX}, DOWN{&DisplayObject::height, &DisplayObject::setY};

/// Answers where the last child ends.
int lineUp(const Children& children, const Axis& axis, double gap) {
    int position = 0;
    for (const Ref<DisplayObject>& child : children) {
        (*child.*axis.moveTo)(position);
        // Made whole at each step, and no gap follows the last child: sizes 10 and 20 with gap 5
        // start at 0 and 15 and end at 35.
        position = toInt(position + (*child.*axis.size)() + (child == children.back() ? 0 : gap));
    }
    return position;
}

/// Answers the largest size, in whole units.
int alignWithLargest(const Children& children, const Axis& axis, Place place) {
    int largest = 0;
    for (const Ref<DisplayObject>& child : children)
        largest = std::max(largest, toInt((*child.*axis.size)()));
    // None leaves the positions on this axis alone. For Middle, sizes 20 and 50 go to 15 and 0.
    if (place != Place::None)
        for (const Ref<DisplayObject>& child : children)
            (*child.*axis.moveTo)(shareOf(place, largest - (*child.*axis.size)()));
    return largest;
}

}

void LayoutSupport::validate(const Children& children, double contentWidth, double contentHeight) {
    const double height = place(children, contentWidth, contentHeight);
    if (across(hAlign_) != Place::None || down(vAlign_) != Place::None)
        validateAlign(children, boundsOf(children), contentWidth, height);
    valid_ = true;
}

void LayoutSupport::validateAlign(const Children& children, const Rect& bounds, double contentWidth,
                                  double contentHeight) const {
    const Point offset{shift(across(hAlign_), contentWidth, bounds.width, before_.x, after_.x),
                       shift(down(vAlign_), contentHeight, bounds.height, before_.y, after_.y)};
    for (const Ref<DisplayObject>& child : children)
        child->setPosition(child->position() + offset);
}

double HorizontalLayoutSupport::place(const Children& children, double, double contentHeight) {
    lineUp(children, ACROSS, gap());
    tallest_ = alignWithLargest(children, DOWN, down(vAlign()));
    return contentHeight;
}

double VerticalLayoutSupport::place(const Children& children, double, double contentHeight) {
    height_ = lineUp(children, DOWN, gap());
    widest_ = alignWithLargest(children, ACROSS, across(hAlign()));
    return contentHeight;
}

Point FlowLayoutSupport::cellAfter(Point cell, double contentWidth) const {
    const double x = cell.x + itemWidth + hGap;
    // Wraps when the next cell would cross the right edge: cells 30 wide with gap 10 in a width of
    // 100 stand at 0 and 40, as 80 + 30 is too much. A NaN width compares false, so the row never
    // wraps.
    return x + itemWidth > contentWidth ? Point{0, cell.y + itemHeight + vGap} : Point{x, cell.y};
}

double FlowLayoutSupport::calculateHeight(const Children& children, double contentWidth) const {
    Point cell;
    for (size_t i = 1; i < children.size(); ++i)
        cell = cellAfter(cell, contentWidth);
    return children.empty() ? 0 : cell.y + itemHeight;
}

double FlowLayoutSupport::place(const Children& children, double contentWidth, double) {
    Point cell;
    for (const Ref<DisplayObject>& child : children)
        child->setPosition(std::exchange(cell, cellAfter(cell, contentWidth)));
    // The height cannot come from cell, which is one step ahead: after a full row it is on the
    // next one, even with no child left for it.
    return height_ = calculateHeight(children, contentWidth);
}

}
