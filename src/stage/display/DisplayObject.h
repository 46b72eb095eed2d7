#pragma once

#include "common/system/TypeObject.h"
#include "stage/events/EventDispatcher.h"
#include "stage/render/Tint.h"

namespace stage::display {

/// Anything that can stand in the display tree. Its parent owns it. Angles are radians.
///
/// A subclass that shows something overrides `localBounds` and `drawContent`.
class DisplayObject : public EventDispatcher, public virtual IDisposable {
public:
    static void describe(Describe<DisplayObject>& type);

    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    /// May be overridden for those who sort by it; the object is drawn where `setY` put it.
    virtual double y() const { return y_; }
    void setX(double x) { x_ = x; }
    void setY(double y) { y_ = y; }
    Point position() const { return {x_, y_}; }
    void setPosition(double x, double y) { x_ = x, y_ = y; }
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double scale() const { return scaleX_; }
    void setScaleX(double scale) { scaleX_ = scale; }
    void setScaleY(double scale) { scaleY_ = scale; }
    void setScale(double scale) { scaleX_ = scaleY_ = scale; }

    /// The point of its own that stands at its position, and that it scales and turns about.
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double x) { pivotX_ = x; }
    void setPivotY(double y) { pivotY_ = y; }
    void alignPivot(Align horizontal = Align::Center, Align vertical = Align::Center);

    double rotation() const { return rotation_; }
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setRotation(double radians);
    void setSkewX(double radians);
    void setSkewY(double radians);

    /// As the parent sees them. Setting one scales the object, unless it has a size of its own (`SizedContainer`).
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// Held between 0 and 1. At 0 the object still takes touches.
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    /// A hidden object takes no touches, but still counts towards its parent's bounds.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    /// False draws it, and all inside it, in grey.
    bool saturated() const { return saturated_; }
    void setSaturated(bool saturated) { saturated_ = saturated; }
    bool includeInParentBounds() const { return includeInParentBounds_; }
    void setIncludeInParentBounds(bool include);
    /// False takes no room in a `LayoutPanel` or `ScrollPane`, and stays where it is put.
    bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);
    /// What its parent's layout reads about it, such as its anchors; null for nothing.
    const Ref<Object>& layoutData() const { return layoutData_; }
    void setLayoutData(Ref<Object> data);

    Filter* filter() const { return filter_.get(); }
    void setFilter(Ref<Filter> filter) { filter_ = std::move(filter); }
    /// The object shows only where the mask has triangles. A mask is not drawn itself; one without a parent lies in
    /// this object's own units.
    DisplayObject* mask() const { return mask_.get(); }
    void setMask(Ref<DisplayObject> mask);

    Container* parent() const { return parent_; }
    /// Null while it is on neither stage.
    Stage* stage() const;
    /// Not disposed; but the object ends here unless someone else holds it.
    void cutFromParent();

    /// From its own units to its parent's.
    Matrix matrix() const;
    /// From its own units to those of `space`; null is the top of its tree.
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point point = {}) const { return matrixTo(nullptr).map(point); }
    Point globalToLocal(Point point) const { return matrixTo(nullptr).inverted().map(point); }

    virtual Rect localBounds() const { return {}; }
    /// The upright box around it once it is moved by `transform`.
    virtual Rect boundsUnder(const Matrix& transform) const { return transform.mapBounds(localBounds()); }
    /// In its parent's units.
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect getBounds(const DisplayObject* space) const { return boundsUnder(matrixTo(space)); }

    /// What a touch at that point of its own units lands on, or null. Needs no drawing.
    DisplayObject* hitTest(Point point);

    /// Keeps a helper, such as a touch controller, alive for as long as this object lives.
    void own(Ref<Object> helper) { helpers_.push_back(std::move(helper)); }
    void disown(const Object& helper);

    /// Drops its listeners and helpers, and those of all inside it.
    void dispose() override;

    /// Draws it within its parent's state, with its own transform, alpha, mask and filter.
    void paint(Painter& painter);

protected:
    virtual void drawContent(Painter&) {}
    /// Asked only while it is visible and touchable.
    virtual DisplayObject* hitContent(Point point) { return localBounds().contains(point) ? this : nullptr; }

    // Each runs just before its stage event.
    virtual void enteredStage() {}
    virtual void leavingStage() {}

    /// Tells the parent that the room which this object takes has changed.
    void announceResize();

    EventDispatcher* bubbleParent() const override;

private:
    friend class Container;

    void updateTurn();
    void drawFiltered(Painter& painter);
    void drawMasked(Painter& painter);
    Matrix maskMatrix() const;

    double x_ = 0, y_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double pivotX_ = 0, pivotY_ = 0;
    /// Where rotation and skew send the two axes.
    Point across_{1, 0}, down_{0, 1};
    double alpha_ = 1;
    BlendMode blendMode_ = BlendMode::Auto;
    bool visible_ = true;
    bool saturated_ = true;
    bool touchable_ = true;
    bool useHandCursor_ = false;
    bool includeInParentBounds_ = true;
    bool includeInLayout_ = true;
    /// Whether "addedToStage" was the last of the two stage events that it got.
    bool announced_ = false;
    int maskUsers_ = 0;
    Ref<Filter> filter_;
    Ref<DisplayObject> mask_;
    Ref<Object> layoutData_;

    double rotation_ = 0, skewX_ = 0, skewY_ = 0;
    /// Cleared by the parent when it lets go, or ends.
    Container* parent_ = nullptr;
    std::string name_;
    std::vector<Ref<Object>> helpers_;
};

}
