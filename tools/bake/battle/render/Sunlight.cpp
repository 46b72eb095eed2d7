/*
 * Looks at the scene along the sun's rays: the constructor fills a map with the heights of the
 * shapes that are not flat, and shadowAt compares a point's own height with the cells around it.
 */
#include "bake/battle/render/Sunlight.h"

namespace bake::battle {

// A slant of (2, 0) takes the point (1, 0, 3) to x = 1 + 3 * 2 = 7 before scaling, which is where
// its shadow falls.
Sunlight::Sunlight(const Scene& scene, Vec3 slant, float resolution)
    : toMap_(Transform::scaled({resolution, resolution, 1}) * Transform{.z = {slant.x, slant.y, 1}}),
      toSun_(unit({-slant.x, -slant.y, 1})), bias_(2.5f / resolution) {
    Bounds bounds;
    for (const Shape& shape : scene.shapes) {
        if (shape.material.flat) continue;
        for (const Mesh::Vertex& vertex : shape.mesh.vertices)
            bounds.add(toMap_(vertex.position));
    }
    if (bounds.empty()) bounds.add(0);

    // The rim stays empty, and stands for everything outside.
    constexpr int RIM = 2;
    const Vec3 size = bounds.high - bounds.low + 2 * RIM + 1;
    toMap_ = Transform::moved({RIM - bounds.low.x, RIM - bounds.low.y, 0}) * toMap_;
    heights_ = Raster<Cell>(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const Shape& shape : scene.shapes) {
        if (!shape.material.flat) rasterise(shape.mesh, toMap_, heights_, [](Cell&, Vec3) {});
    }
}

float Sunlight::shadowAt(Vec3 point, Vec3 normal) const {
    const float exposure = ramp(0.05f, 0.35f, dot(normal, toSun_));
    if (exposure == 0) return 0;
    // Lifting the point off its surface by 2.5 cells keeps the surface from shadowing itself.
    const Vec3 p = toMap_(point + normal * bias_);
    const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    const float u = p.x - x, v = p.y - y;
    // Each side's weights add up to 2, hence the division by 4 below: u = 0.25 gives 0.75, 1 and
    // 0.25.
    const float across[] = {1 - u, 1, u}, down[] = {1 - v, 1, v};
    float covered = 0;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (heights_.near(x + i - 1, y + j - 1).depth > p.z + bias_ / 2) covered += across[i] * down[j];
        }
    }
    return exposure * covered / 4;
}

}
