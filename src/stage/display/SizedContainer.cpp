/*
 * Gives a container a stored box that sizing changes in place of the scale. The width and height
 * setters divide out the scale and meet in `setSize`, which stores the box, tells the subclass and
 * then the parent.
 */
#include "stage/display/SizedContainer.h"

#include "stage/Describing.h"

#include <cmath>

namespace stage::display {
namespace {

double unscaled(double length, double scale) {
    // Width 200 at scale -2 becomes a box of 100, which `width` reports as 200 again. A scale of 0
    // cannot be divided out, so the length is kept.
    return scale == 0 ? length : length / std::abs(scale);
}

bool same(double a, double b) {
    // NaN never equals itself, so without this a NaN side would count as a change every time.
    return a == b || (std::isnan(a) && std::isnan(b));
}

}

void SizedContainer::describe(Describe<SizedContainer>& type) {
    type.base<Container>();
}

double SizedContainer::width() const {
    return localBounds().width * std::abs(scaleX());
}

double SizedContainer::height() const {
    return localBounds().height * std::abs(scaleY());
}

void SizedContainer::setWidth(double width) {
    setSize(unscaled(width, scaleX()), box_.height);
}

void SizedContainer::setHeight(double height) {
    setSize(box_.width, unscaled(height, scaleY()));
}

void SizedContainer::setSize(double width, double height) {
    const Rect box{0, 0, width < 0 ? 0 : width, height < 0 ? 0 : height};
    if (same(box.width, box_.width) && same(box.height, box_.height)) return;
    // Stored before the hook runs, so `boxChanged` sees the new size.
    box_ = box;
    boxChanged();
    announceResize();
}

DisplayObject* SizedContainer::hitContent(Point point) {
    DisplayObject* hit = Container::hitContent(point);
    // Between the children, its own box: the plain object's test, not the container's search again.
    return hit ? hit : DisplayObject::hitContent(point); // NOLINT(bugprone-parent-virtual-call)
}

}
