#include "game/view/utils/LayoutSupport.h"

namespace game::view {

namespace {

using Children = LayoutSupport::Children;

/// How much of the spare room comes before the thing aligned.
double shareOf(AlignLayout align, double spare) {
    return align == AlignLayout::CENTER ? spare / 2 : align == AlignLayout::RIGHT ? spare : 0;
}

double shift(AlignLayout align, double room, double taken, double before, double after) {
    if (align == AlignLayout::NONE || std::isnan(room)) return 0;
    return before + shareOf(align, room - taken - before - after);
}

Rect boundsOf(const Children& children) {
    std::optional<Rect> all;
    for (const Ref<DisplayObject>& child : children)
        if (child->includeInParentBounds()) all = all ? all->united(child->bounds()) : child->bounds();
    return all.value_or(Rect{});
}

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
        position = toInt(position + (*child.*axis.size)() + (child == children.back() ? 0 : gap));
    }
    return position;
}

/// Answers the largest size, in whole units.
int alignWithLargest(const Children& children, const Axis& axis, AlignLayout align) {
    int largest = 0;
    for (const Ref<DisplayObject>& child : children)
        largest = std::max(largest, toInt((*child.*axis.size)()));
    if (align != AlignLayout::NONE)
        for (const Ref<DisplayObject>& child : children)
            (*child.*axis.moveTo)(shareOf(align, largest - (*child.*axis.size)()));
    return largest;
}

}

void LayoutSupport::validate(const Children& children, double contentWidth, double contentHeight) {
    const double height = place(children, contentWidth, contentHeight);
    if (hAlign_ != AlignLayout::NONE || vAlign_ != AlignLayout::NONE)
        validateAlign(children, boundsOf(children), contentWidth, height);
    valid_ = true;
}

void LayoutSupport::validateAlign(const Children& children, const Rect& bounds, double contentWidth,
                                  double contentHeight) const {
    const Point offset{shift(hAlign_, contentWidth, bounds.width, before_.x, after_.x),
                       shift(vAlign_, contentHeight, bounds.height, before_.y, after_.y)};
    for (const Ref<DisplayObject>& child : children)
        child->setPosition(child->position() + offset);
}

double HorizontalLayoutSupport::place(const Children& children, double, double contentHeight) {
    lineUp(children, ACROSS, gap());
    tallest_ = alignWithLargest(children, DOWN, vAlign());
    return contentHeight;
}

double VerticalLayoutSupport::place(const Children& children, double, double contentHeight) {
    height_ = lineUp(children, DOWN, gap());
    widest_ = alignWithLargest(children, ACROSS, hAlign());
    return contentHeight;
}

Point FlowLayoutSupport::cellAfter(Point cell, double contentWidth) const {
    const double x = cell.x + itemWidth + hGap;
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
    return height_ = calculateHeight(children, contentWidth);
}

}
