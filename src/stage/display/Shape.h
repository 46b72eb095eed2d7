#pragma once

#include "stage/display/DisplayObject.h"

namespace stage::display {

/// Filled and outlined figures, each over the ones before. Cheap to clear and draw anew, and fit to be a mask.
class Shape : public DisplayObject {
public:
    static void describe(Describe<Shape>& type);

    void clear();

    /// The outline may be concave, but must not cross itself.
    void fillPolygon(const std::vector<Point>& outline, uint32_t color, double alpha = 1);
    void outlinePolygon(const std::vector<Point>& outline, double thickness, uint32_t color, double alpha = 1);
    void drawLine(const std::vector<Point>& path, double thickness, uint32_t color, double alpha = 1);

    // Outlines for the above.
    static std::vector<Point> rectangle(const Rect& rect);
    static std::vector<Point> ellipse(Point center, double radiusX, double radiusY);

    Rect localBounds() const override;

protected:
    void drawContent(Painter& painter) override;
    DisplayObject* hitContent(Point point) override;

private:
    struct Figure {
        /// Where its triangles end.
        size_t end;
        Tint tint;
    };

    void endFigure(uint32_t color, double alpha) { figures_.push_back({triangles_.size(), Tint::of(color, alpha)}); }

    std::vector<Point> triangles_;
    std::vector<Figure> figures_;
};

}
