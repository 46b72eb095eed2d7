#pragma once

#include "bake/battle/render/Mesh.h"

namespace bake::battle {

/// A grid with something in every cell.
template <class T>
class Raster {
public:
    Raster(int width, int height, T fill = {})
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    T& at(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    const T& at(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
    /// Beyond an edge, the edge goes on.
    const T& near(int x, int y) const { return at(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1)); }

private:
    int width_, height_;
    std::vector<T> cells_;
};

/// Calls `plot(x, y, weights)` for every cell of the grid whose centre the triangle covers.
/// The weights are those of the three corners there.
template <class Plot>
void fillTriangle(Vec3 a, Vec3 b, Vec3 c, int width, int height, Plot&& plot) {
    // Lets neighbours overlap a little, so that rounding opens no cracks between them.
    constexpr float SLACK = 1e-4f;
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::abs(area) < 1e-4f) return;
    const Vec3 low = highest(lowest(a, lowest(b, c)) + 0.5f, 0);
    const Vec3 high = lowest(highest(a, highest(b, c)) + 0.5f, Vec3(width, height, 0));
    const Vec3 perX = Vec3(b.y - c.y, c.y - a.y, a.y - b.y) / area, perY = Vec3(c.x - b.x, a.x - c.x, b.x - a.x) / area;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        const Vec3 row = Vec3(1, 0, 0) + perY * (y + 0.5f - a.y);
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            const Vec3 weights = row + perX * (x + 0.5f - a.x);
            if (weights.x >= -SLACK && weights.y >= -SLACK && weights.z >= -SLACK) plot(x, y, weights);
        }
    }
}

/// Draws a mesh into a raster whose cells have a `depth`, which grows towards the eye, as `view` gives it in z.
/// `paint(cell, normal)` fills in the rest of each cell that the mesh is nearest in.
template <class Cell, class Paint>
void rasterise(const Mesh& mesh, const Transform& view, Raster<Cell>& raster, Paint&& paint) {
    // Smooth normals only approximate a triangle's own, so those that face nearly sideways are kept.
    constexpr float TURNED_AWAY = -0.15f;
    const Vec3 toEye = unit(view.inverse().z);
    std::vector<Vec3> points;
    points.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices)
        points.push_back(view(vertex.position));

    for (const auto& [i, j, k] : mesh.triangles) {
        const Vec3 na = mesh.vertices[i].normal, nb = mesh.vertices[j].normal, nc = mesh.vertices[k].normal;
        if (std::max({dot(na, toEye), dot(nb, toEye), dot(nc, toEye)}) < TURNED_AWAY) continue;
        const Vec3 depths(points[i].z, points[j].z, points[k].z);
        fillTriangle(points[i], points[j], points[k], raster.width(), raster.height(), [&](int x, int y, Vec3 w) {
            Cell& cell = raster.at(x, y);
            const float depth = depths.x + w.y * (depths.y - depths.x) + w.z * (depths.z - depths.x);
            if (depth <= cell.depth) return;
            cell.depth = depth;
            paint(cell, na * w.x + nb * w.y + nc * w.z);
        });
    }
}

}
