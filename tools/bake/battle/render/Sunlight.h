#pragma once

#include "bake/battle/render/Rasteriser.h"
#include "bake/battle/render/Scene.h"

namespace bake::battle {

/// Knows which points of a scene lie in the shadow of its shapes.
class Sunlight {
public:
    /// A point one unit up casts its shadow `slant` away. `resolution` is cells to the unit.
    Sunlight(const Scene& scene, Vec3 slant, float resolution);

    /// From 0 in the open to 1 in full shadow. A surface that faces away from the sun is left to its own shading.
    float shadowAt(Vec3 point, Vec3 normal) const;

private:
    struct Cell {
        float depth = -INFINITY;
    };

    Transform toMap_;
    Vec3 toSun_;
    float bias_;
    Raster<Cell> heights_{0, 0};
};

}
