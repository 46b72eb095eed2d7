/*
 * Lets a container report a claimed size, side by side with one measured from its children.
 * `localBounds` merges the two, and the parent's view and the optional touch area both rest on it.
 */
#include "stage/display/SpriteBox.h"

#include "stage/Describing.h"

#include <cmath>

namespace stage::display {

void SpriteBox::describe(Describe<SpriteBox>& type) {
    type.base<Container>()
        .property("contentWidth", &SpriteBox::contentWidth, &SpriteBox::assignContentWidth)
        .property("contentHeight", &SpriteBox::contentHeight, &SpriteBox::assignContentHeight)
        .property("hitTestByContentSize", &SpriteBox::hitTestByContentSize, &SpriteBox::setHitTestByContentSize);
}

void SpriteBox::setContentSize(double width, double height) {
    if (width == contentWidth_ && height == contentHeight_) return;
    contentWidth_ = width;
    contentHeight_ = height;
    announceResize();
}

Rect SpriteBox::localBounds() const {
    // The children are measured only if a side needs it. With width 200 and height NaN, children
    // spanning y 10 to 40 give a box at (0, 10), 200 by 30.
    Rect box = std::isnan(contentWidth_) || std::isnan(contentHeight_) ? childrenBoundsUnder({}) : Rect{};
    if (!std::isnan(contentWidth_)) box.x = 0, box.width = contentWidth_;
    if (!std::isnan(contentHeight_)) box.y = 0, box.height = contentHeight_;
    return box;
}

Rect SpriteBox::boundsUnder(const Matrix& transform) const {
    // Maps the merged box, so a claimed side counts even where children reach past it.
    return transform.mapBounds(localBounds());
}

DisplayObject* SpriteBox::hitContent(Point point) {
    if (DisplayObject* hit = Container::hitContent(point)) return hit;
    // Between the children, its own box when asked: the plain object's test, not the container's search again.
    return hitTestByContentSize_ ? DisplayObject::hitContent(point) : nullptr; // NOLINT(bugprone-parent-virtual-call)
}

}
