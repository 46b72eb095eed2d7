#pragma once

#include "stage/display/Container.h"

namespace stage::display {

/// A container that can claim a size, whatever is inside it. A side that is NaN is measured from the children.
/// As with any container, setting `width` or `height` scales it.
class SpriteBox : public Container {
public:
    static void describe(Describe<SpriteBox>& type);

    explicit SpriteBox(double contentWidth = NaN, double contentHeight = NaN)
        : contentWidth_(contentWidth), contentHeight_(contentHeight) {}

    /// As they were set: NaN for a side that is measured.
    double contentWidth() const { return contentWidth_; }
    double contentHeight() const { return contentHeight_; }
    void setContentWidth(double width) { setContentSize(width, contentHeight_); }
    void setContentHeight(double height) { setContentSize(contentWidth_, height); }
    void setContentSize(double width, double height);

    /// True takes touches all over the content rectangle, and not only on children.
    bool hitTestByContentSize() const { return hitTestByContentSize_; }
    void setHitTestByContentSize(bool byContentSize) { hitTestByContentSize_ = byContentSize; }

    Rect localBounds() const override;
    Rect boundsUnder(const Matrix& transform) const override;

protected:
    DisplayObject* hitContent(Point point) override;

private:
    // Data says null where code says NaN.
    void assignContentWidth(std::optional<double> width) { setContentWidth(width.value_or(NaN)); }
    void assignContentHeight(std::optional<double> height) { setContentHeight(height.value_or(NaN)); }

    double contentWidth_;
    double contentHeight_;
    bool hitTestByContentSize_ = false;
};

}
