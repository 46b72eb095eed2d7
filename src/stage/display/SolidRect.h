#pragma once

#include "stage/display/Colored.h"
#include "stage/display/DisplayObject.h"

namespace stage::display {

/// A rectangle of one colour. Setting `width` or `height` scales it, so give it a size above 0.
class SolidRect : public DisplayObject, public Colored {
public:
    static void describe(Describe<SolidRect>& type);

    explicit SolidRect(double width = 1, double height = 1, uint32_t color = 0xFFFFFF) : rect_{0, 0, width, height} {
        setColor(color);
    }

    Rect localBounds() const override { return rect_; }

protected:
    void drawContent(Painter& painter) override;

private:
    Rect rect_;
};

}
