#pragma once

#include "bake/battle/render/Material.h"
#include "bake/battle/render/Mesh.h"

namespace bake::battle {

struct Shape {
    /// In the scene's coordinates.
    Mesh mesh;
    /// From the scene to the coordinates in which the material's pattern lies.
    Transform toPattern;
    Material material;
};

/// A soft ball of light or mist. Solid shapes in front of it hide it.
struct Haze {
    Vec3 centre;
    float radius = 0;
    Vec3 colour;
    float alpha = 1;
};

struct Scene {
    std::vector<Shape> shapes;
    std::vector<Haze> hazes;
};

}
