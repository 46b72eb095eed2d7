#pragma once

#include "stage/display/Container.h"

namespace stage::display {

/// The base of all that fills a box of its own: setting `width` or `height` resizes the box and leaves the scale alone.
/// The whole box takes touches.
class SizedContainer : public Container {
public:
    static void describe(Describe<SizedContainer>& type);

    /// Unlike `bounds`, these take no notice of rotation.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// In its own units, before scaling. A negative side counts as 0.
    void setSize(double width, double height);

    Rect localBounds() const override { return box_; }
    Rect boundsUnder(const Matrix& transform) const override { return transform.mapBounds(localBounds()); }

protected:
    /// The size as it was set.
    const Rect& box() const { return box_; }
    virtual void boxChanged() {}

    DisplayObject* hitContent(Point point) override;

private:
    Rect box_;
};

}
