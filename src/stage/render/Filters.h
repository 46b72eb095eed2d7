#pragma once

#include "base/Object.h"
#include "stage/Fwd.h"

#include <cstdint>

namespace stage::render {

struct Layer;

/// Changes the look of an object as a whole. One filter may serve many objects.
class Filter : public virtual Object {
public:
    /// The object has been drawn into `layer`; this draws the result in its place.
    virtual void apply(Painter& painter, const Layer& layer) = 0;
};

/// Changes nothing but that the object fades as one picture: its parts do not show through each other.
class FlattenFilter : public Filter {
public:
    void apply(Painter& painter, const Layer& layer) override;
};

/// A soft halo behind the object.
class GlowFilter : public Filter {
public:
    /// `blur` is in the window's pixels; the halo reaches about twice as far.
    explicit GlowFilter(uint32_t color = 0xFFFFFF, double alpha = 1, double blur = 5)
        : color_(color), alpha_(alpha), blur_(blur) {}

    uint32_t color() const { return color_; }
    void setColor(uint32_t color) { color_ = color; }

    void apply(Painter& painter, const Layer& layer) override;

private:
    uint32_t color_;
    double alpha_;
    double blur_;
};

/// Black, and nowhere more opaque than a limit, so that overlapping shadows do not darken each other.
class ShadeFilter : public Filter {
public:
    explicit ShadeFilter(double maxAlpha = 0.5) : maxAlpha_(maxAlpha) {}

    void apply(Painter& painter, const Layer& layer) override;

private:
    double maxAlpha_;
};

}
