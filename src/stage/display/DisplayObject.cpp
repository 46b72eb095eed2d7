/*
 * Places, measures, hit-tests and paints one node of the display tree. Rotation and skew are
 * turned into two cached axis vectors when they are set; `matrix` combines these with scale, pivot
 * and position on demand, and bounds, touches and painting all build on it. Painting goes from
 * `paint` through `drawMasked` or `drawFiltered` to the subclass's `drawContent`. An object in use
 * as a mask is counted in `maskUsers_`, which keeps it out of ordinary painting and touches.
 */
#include "stage/display/DisplayObject.h"

#include "stage/Describing.h"
#include "stage/display/Stage.h"
#include "stage/render/Filters.h"
#include "stage/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace stage::display {

void DisplayObject::describe(Describe<DisplayObject>& type) {
    using D = DisplayObject;
    type.base<EventDispatcher, IDisposable>()
        .property("name", &D::name, &D::setName)
        .property("x", &D::x, &D::setX)
        .property("y", &D::y, &D::setY)
        .property("width", &D::width, &D::setWidth)
        .property("height", &D::height, &D::setHeight)
        .property("scale", &D::scale, &D::setScale)
        .property("scaleX", &D::scaleX, &D::setScaleX)
        .property("scaleY", &D::scaleY, &D::setScaleY)
        .property("pivotX", &D::pivotX, &D::setPivotX)
        .property("pivotY", &D::pivotY, &D::setPivotY)
        .property("rotation", &D::rotation, &D::setRotation)
        .property("skewX", &D::skewX, &D::setSkewX)
        .property("skewY", &D::skewY, &D::setSkewY)
        .property("alpha", &D::alpha, &D::setAlpha)
        .property("visible", &D::visible, &D::setVisible)
        .property("touchable", &D::touchable, &D::setTouchable)
        .property("useHandCursor", &D::useHandCursor, &D::setUseHandCursor)
        .property("blendMode", &D::blendMode, &D::setBlendMode)
        .property("saturated", &D::saturated, &D::setSaturated)
        .property("includeInParentBounds", &D::includeInParentBounds, &D::setIncludeInParentBounds)
        .property("includeInLayout", &D::includeInLayout, &D::setIncludeInLayout)
        .property("layoutData", &D::layoutData, &D::setLayoutData)
        .method("alignPivot", &D::alignPivot);
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may outlive this object, and would stay hidden if its count were not lowered here.
    if (mask_) --mask_->maskUsers_;
}

void DisplayObject::alignPivot(Align horizontal, Align vertical) {
    const Rect box = localBounds();
    // The box need not start at 0, so its corner is added to the offset. Position stays as it is,
    // so a new pivot shifts the object on screen.
    pivotX_ = box.x + alignOffset(horizontal, box.width);
    pivotY_ = box.y + alignOffset(vertical, box.height);
}

void DisplayObject::setRotation(double radians) {
    if (std::exchange(rotation_, radians) != radians) updateTurn();
}

void DisplayObject::setSkewX(double radians) {
    skewX_ = radians;
    updateTurn();
}

void DisplayObject::setSkewY(double radians) {
    skewY_ = radians;
    updateTurn();
}

void DisplayObject::updateTurn() {
    // Must run after each change of rotation or skew, since `matrix` reads only these cached
    // vectors. `skewY_` turns the x axis and `skewX_` the y axis; when both are equal they act as
    // more rotation.
    across_ = {std::cos(rotation_ + skewY_), std::sin(rotation_ + skewY_)};
    down_ = {-std::sin(rotation_ + skewX_), std::cos(rotation_ + skewX_)};
}

void DisplayObject::setWidth(double width) {
    // Measured at a scale of 1 or -1, so the old scale drops out and mirroring survives. Unrotated
    // content 50 wide at scale -3, set to 100, measures 50 and ends at -2. With nothing to
    // measure, the scale stays at 1 or -1.
    scaleX_ = scaleX_ < 0 ? -1 : 1;
    if (const double unscaled = bounds().width; unscaled > 0) scaleX_ *= width / unscaled;
}

void DisplayObject::setHeight(double height) {
    scaleY_ = scaleY_ < 0 ? -1 : 1;
    if (const double unscaled = bounds().height; unscaled > 0) scaleY_ *= height / unscaled;
}

void DisplayObject::setAlpha(double alpha) {
    // Written so that NaN fails the comparison and becomes 0.
    alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::setIncludeInParentBounds(bool include) {
    if (std::exchange(includeInParentBounds_, include) != include) announceResize();
}

void DisplayObject::setIncludeInLayout(bool include) {
    if (std::exchange(includeInLayout_, include) != include) announceResize();
}

void DisplayObject::setLayoutData(Ref<Object> data) {
    // The exchange returns the old data, so the parent hears only of a different object, not of
    // changes made inside the same one.
    if (std::exchange(layoutData_, std::move(data)) != layoutData_) announceResize();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    // Lowered before it is raised, so setting the same mask again leaves its count unchanged.
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->maskUsers_;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return as<Stage>(top);
}

void DisplayObject::cutFromParent() {
    if (parent_) parent_->detach(*this);
}

Matrix DisplayObject::matrix() const {
    const Point across = across_ * scaleX_, down = down_ * scaleY_;
    // Chosen so that the pivot lands on the position: with pivot (10, 0), scale 2 and position
    // (100, 50), the origin is (80, 50), and the pivot maps to 80 + 20 = 100.
    const Point origin = position() - across * pivotX_ - down * pivotY_;
    return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix upward;
    for (const DisplayObject* step = this; step; step = step->parent_) {
        // An ancestor, or the object itself, is met on the way up and needs no inversion.
        if (step == space) return upward;
        upward = upward.then(step->matrix());
    }
    // Otherwise goes up to the top and back down into `space`, which holds only if both share a
    // top. From x 10 in a parent at 100 to a sibling of that parent at 30: 110 - 30 = 80.
    return space ? upward.then(space->matrixTo(nullptr).inverted()) : upward;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!visible_ || !touchable_ || maskUsers_ > 0) return nullptr;
    // Calls the mask's `hitContent` directly, because its `hitTest` refuses whatever is in use as
    // a mask.
    if (mask_ && !mask_->hitContent(maskMatrix().inverted().map(point))) return nullptr;
    return hitContent(point);
}

void DisplayObject::disown(const Object& helper) {
    std::erase_if(helpers_, [&](const Ref<Object>& held) { return held == &helper; });
}

void DisplayObject::dispose() {
    removeEventListeners();
    helpers_.clear();
    filter_.reset();
    // Goes through the setter so that the mask's count drops and it can be drawn in its own right
    // again.
    setMask(nullptr);
}

void DisplayObject::announceResize() {
    if (parent_) parent_->childrenChanged();
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::paint(Painter& painter) {
    if (!visible_ || alpha_ == 0 || scaleX_ == 0 || scaleY_ == 0 || maskUsers_ > 0) return;
    const render::PaintState outer = painter.state;
    // Alpha multiplies down the tree, 0.5 inside 0.5 giving 0.25. An Auto blend mode takes the
    // parent's, and grey cannot be undone further down.
    painter.state = {matrix().then(outer.transform), outer.alpha * static_cast<float>(alpha_),
                     blendMode_ == BlendMode::Auto ? outer.blend : blendMode_, outer.grey || !saturated_};
    if (mask_)
        drawMasked(painter);
    else
        drawFiltered(painter);
    painter.state = outer;
}

void DisplayObject::drawFiltered(Painter& painter) {
    if (!filter_) return drawContent(painter);
    const render::PaintState own = painter.state;
    // The layer is drawn with default alpha and blend mode; the object's own are put back before
    // the filter is applied, so they are not used on the content as well.
    painter.state = {.transform = own.transform, .grey = own.grey};
    painter.beginLayer();
    drawContent(painter);
    const render::Layer layer = painter.endLayer();
    painter.state = own;
    filter_->apply(painter, layer);
}

void DisplayObject::drawMasked(Painter& painter) {
    const render::PaintState ofMask{maskMatrix().then(painter.state.transform)};
    const auto drawMask = [&] {
        const render::PaintState own = std::exchange(painter.state, ofMask);
        // Not `paint`, which returns at once for a mask. The state is swapped and restored within
        // each call, so the content is still drawn under its own.
        mask_->drawContent(painter);
        painter.state = own;
    };
    painter.masked(drawMask, [&] { drawFiltered(painter); });
}

Matrix DisplayObject::maskMatrix() const {
    // A mask without a parent is placed as if it were a child of this object.
    return mask_->parent_ ? mask_->matrixTo(this) : mask_->matrix();
}

}
