#pragma once

#include "bake/battle/render/Geometry.h"

#include <span>
#include <string_view>

namespace bake::battle {

struct Pattern {
    std::string_view name;
    /// How much of the second colour shows at a point of a shape, from 0 to 1. `size` is the pattern's period.
    float (*share)(Vec3 point, float size);
};

std::span<const Pattern> patterns();

struct Material {
    Vec3 colourAt(Vec3 point) const { return pattern ? mix(colour, second, pattern->share(point, size)) : colour; }

    Vec3 colour;
    Vec3 second;
    const Pattern* pattern = nullptr;
    float size = 1;
    float shine = 0;
    /// At 1 neither light nor shadow changes the colour.
    float glow = 0;
    /// What lies behind the shape in the same picture does not show through.
    float alpha = 1;
    /// Has no outline and casts no shadow.
    bool flat = false;
};

}
