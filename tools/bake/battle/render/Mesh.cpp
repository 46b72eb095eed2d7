/*
 * Builds triangle meshes for simple solids and alters them in place. Most builders lay down
 * vertices in rows of equal length and let stitch() join neighbouring rows; the ball, ring and rod
 * only work out a profile and leave the rest to makeLathe(). Where an edge should look sharp, two
 * rows share their positions but differ in their normals. Closed shapes repeat the first column as
 * the last, because stitch() does not wrap round. The normals are kept apart from the positions,
 * so a change to one does not update the other.
 */
#include "bake/battle/render/Mesh.h"

#include <stdexcept>

namespace bake::battle {

namespace {

/// The cosine of the sharpest bend of a profile that is still shaded as round.
constexpr float CREASE = 0.7f;

/// Joins the vertices from `first` on, which lie in rows of `columns`, into a sheet.
void stitch(Mesh& mesh, int first, int columns) {
    // The last row has nothing to join, so the loop stops before it: 15 vertices in rows of 5 give
    // two strips of 8 triangles. A row of another length would shift the indices of everything
    // after it.
    for (int row = first; row + columns < static_cast<int>(mesh.vertices.size()); row += columns) {
        for (int i = row; i + 1 < row + columns; ++i) {
            mesh.triangles.push_back({i, i + 1, i + columns});
            mesh.triangles.push_back({i + 1, i + columns + 1, i + columns});
        }
    }
}

/// Directions round the z axis; the last one closes the circle.
std::vector<Vec3> spokes(int sides, float arc = 360) {
    // A part of a circle takes its share of the steps: 16 sides over 90 degrees give 4 steps and
    // so 5 spokes.
    const int steps = std::max(1, static_cast<int>(std::ceil(sides * arc / 360)));
    std::vector<Vec3> result;
    for (int i = 0; i <= steps; ++i) {
        // Wrapping 360 to 0 makes the closing spoke equal to the first, bit for bit, so that
        // roughen() moves both sides of the seam alike.
        const float angle = radians(std::fmod(arc * i / steps, 360.0f));
        result.emplace_back(std::sin(angle), -std::cos(angle), 0);
    }
    return result;
}

Knot splinePoint(const std::vector<Knot>& knots, int span, float t) {
    // Past either end the end knot stands in for its missing neighbour.
    const auto at = [&](int i) { return knots[std::clamp(span + i, 0, static_cast<int>(knots.size()) - 1)]; };
    const Vec3 a = at(-1).centre, b = at(0).centre, c = at(1).centre, d = at(2).centre;
    // A Catmull-Rom curve: it gives b at t = 0 and c at t = 1, and a and d only shape the bend.
    // The radius runs straight between the knots, so it cannot overshoot.
    const Vec3 centre = b + (c - a + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
    return {centre, std::lerp(at(0).radius, at(1).radius, t)};
}

std::vector<Knot> smoothed(const std::vector<Knot>& knots, int steps) {
    if (knots.size() < 3) return knots;
    std::vector<Knot> path;
    for (int span = 0; span + 1 < static_cast<int>(knots.size()); ++span) {
        for (int step = 0; step < steps; ++step)
            path.push_back(splinePoint(knots, span, 1.0f * step / steps));
    }
    // The steps stop short of t = 1, which belongs to the next span, so the last knot is added
    // here. Four knots at 5 steps give 3 * 5 + 1 = 16 points.
    path.push_back(knots.back());
    return path;
}

}

void Mesh::transform(const Transform& by) {
    // Under uneven scaling, a normal moved like a position would no longer stand square to its
    // surface.
    const Transform normals = by.forNormals();
    for (Vertex& vertex : vertices)
        vertex = {by(vertex.position), unit(normals.direction(vertex.normal))};
}

void Mesh::facet() {
    Mesh flat;
    for (const auto& triangle : triangles) {
        const Vertex &a = vertices[triangle[0]], &b = vertices[triangle[1]], &c = vertices[triangle[2]];
        Vec3 normal = unit(cross(b.position - a.position, c.position - a.position));
        // The order of the corners does not settle which side is out; the old normals do. They
        // must therefore still point roughly outwards when this is called.
        if (dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
        const int first = static_cast<int>(flat.vertices.size());
        for (const Vertex* corner : {&a, &b, &c})
            flat.vertices.push_back({corner->position, normal});
        flat.triangles.push_back({first, first + 1, first + 2});
    }
    *this = std::move(flat);
}

void Mesh::roughen(float amount, int seed) {
    for (Vertex& vertex : vertices) {
        // The shift depends on the position rounded to 1/37 of a unit, not on the vertex's index,
        // so the doubled rows at edges and seams do not tear open. The normals stay as they were;
        // calling facet() afterwards derives them from the moved points.
        const auto key = [](float value) { return static_cast<int>(std::lround(value * 37)); };
        const int a = key(vertex.position.x) * 4099 + key(vertex.position.y), b = key(vertex.position.z);
        const Vec3 shift(scatter(a, b, seed), scatter(a, b, seed + 1000), scatter(a, b, seed + 2000));
        vertex.position = vertex.position + (shift * 2 - 1) * amount;
    }
}

Mesh makeLathe(const std::vector<ProfilePoint>& profile, int sides, float arc) {
    const std::vector<Vec3> around = spokes(sides, arc);
    const int last = static_cast<int>(profile.size()) - 1;
    // The outward normal of a stretch of the profile, as (radial, 0, vertical).
    const auto normalOf = [&](int stretch) {
        // The clamp gives both ends the normal of their only stretch, so they count as round and
        // get one row. The profile needs at least two points.
        const int i = std::clamp(stretch, 0, last - 1);
        return unit({profile[i + 1].z - profile[i].z, 0, profile[i].radius - profile[i + 1].radius});
    };
    Mesh mesh;
    const auto addRow = [&](ProfilePoint point, Vec3 normal) {
        for (const Vec3 spoke : around)
            mesh.vertices.push_back(
                {spoke * point.radius + Vec3(0, 0, point.z), spoke * normal.x + normal * Vec3(0, 0, 1)});
    };
    for (int i = 0; i <= last; ++i) {
        const Vec3 before = normalOf(i - 1), after = normalOf(i);
        // The limit of 0.7 is a bend of about 45 degrees. A square corner gives 0 and so two rows
        // in the same place, one for each normal.
        const bool round = dot(before, after) > CREASE;
        addRow(profile[i], round ? unit(before + after) : before);
        if (!round) addRow(profile[i], after);
    }
    stitch(mesh, 0, static_cast<int>(around.size()));
    return mesh;
}

Mesh makeBall(int sides, float cut) {
    const float start = std::asin(std::clamp(cut, -1.0f, 1.0f));
    // The steps follow the angle left above the cut: with 16 sides, a whole ball takes 8 and a
    // half ball 4.
    const int steps = std::max(2, static_cast<int>(std::ceil(sides * (PI / 2 - start) / (2 * PI))));
    std::vector<ProfilePoint> profile;
    // Starting on the axis closes the cut with a flat floor.
    if (cut > -1) profile.push_back({0, cut});
    for (int i = 0; i <= steps; ++i) {
        const float angle = std::lerp(start, PI / 2, 1.0f * i / steps);
        // The cosine can come out just below zero at the pole, which would turn the radius inside
        // out.
        profile.push_back({std::max(0.0f, std::cos(angle)), std::sin(angle)});
    }
    return makeLathe(profile, sides);
}

Mesh makeRing(float radius, float thickness, int sides, float arc) {
    // Ten steps bend by 36 degrees each, whose cosine of 0.81 is above CREASE; with seven the ring
    // would be shaded with edges.
    constexpr int STEPS = 10;
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= STEPS; ++i) {
        const float angle = 2 * PI * i / STEPS;
        profile.push_back({radius + thickness * std::sin(angle), -thickness * std::cos(angle)});
    }
    return makeLathe(profile, sides, arc);
}

Mesh makeRod(float bottomRadius, float topRadius, float height, int sides) {
    const float bevel = std::min({1.5f, height / 4, std::max(bottomRadius, topRadius) / 5});
    const auto side = [&](float z) { return ProfilePoint{std::lerp(bottomRadius, topRadius, z / height), z}; };
    // The smallest radius keeps a rod that ends in a point from having stretches of no length,
    // which have no normal. The ring at 0.99 of the top rim confines the rounded shading to the
    // rim, so the rest of the top is lit as flat.
    const auto rim = [&](float radius) { return std::max(0.01f, radius - 1.2f * bevel); };
    return makeLathe({{0, 0},
                      {rim(bottomRadius), 0},
                      side(bevel),
                      side(height / 2),
                      side(height - bevel),
                      {rim(topRadius), height},
                      {rim(topRadius) * 0.99f, height},
                      {0, height}},
                     sides);
}

Mesh makeBox(Vec3 halfSize, float rounding, int sides) {
    const float radius = std::min({rounding, halfSize.x, halfSize.y, halfSize.z});
    const Vec3 core = halfSize - radius;
    const int steps = std::max(1, sides / 4);
    // A ball pulled apart at its quarters; the sheets between them become the faces.
    Mesh mesh;
    const auto addRow = [&](float latitude, Vec3 spread) {
        for (int column = 0; column <= 4 * (steps + 1); ++column) {
            // Each quarter has steps + 1 columns, counting both its ends. The last column of one
            // and the first of the next share a normal but go to different corners, and the gap
            // between them is a side face. The final column wraps to quarter 0 and closes the box.
            const int quarter = column / (steps + 1) % 4;
            const float angle = (quarter + 1.0f * (column % (steps + 1)) / steps) * PI / 2;
            const Vec3 normal(std::cos(angle) * std::cos(latitude), std::sin(angle) * std::cos(latitude),
                              std::sin(latitude));
            const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1, 1);
            mesh.vertices.push_back({core * corner * spread + normal * radius, normal});
        }
    };
    // This row gathers at the middle of the bottom, and the next has the same latitude but is
    // spread to the corners, which makes the flat bottom. Latitude 0 likewise appears twice, for
    // the height of the sides.
    addRow(-PI / 2, {0, 0, -1});
    for (int i = -steps; i <= 0; ++i)
        addRow(PI / 2 * i / steps, {1, 1, -1});
    for (int i = 0; i <= steps; ++i)
        addRow(PI / 2 * i / steps, {1, 1, 1});
    addRow(PI / 2, {0, 0, 1});
    stitch(mesh, 0, 4 * (steps + 1) + 1);
    return mesh;
}

Mesh makeTube(const std::vector<Knot>& knots, int sides) {
    const std::vector<Knot> path = smoothed(knots, std::max(3, sides / 3));
    const std::vector<Vec3> around = spokes(sides);
    const int last = static_cast<int>(path.size()) - 1, capSteps = std::max(2, sides / 4);
    Mesh mesh;
    Vec3 side = Transform::along(path[0].centre, path[1].centre).x;
    for (int i = 0; i <= last; ++i) {
        const Knot &before = path[std::max(i - 1, 0)], &after = path[std::min(i + 1, last)];
        const Vec3 axis = unit(after.centre - before.centre);
        // Carries the last ring's side over and removes only what leans along the new axis, so the
        // tube does not twist between rings. A fresh side for each ring could jump.
        side = unit(side - axis * dot(side, axis));
        const auto addRow = [&](float latitude) {
            for (const Vec3 spoke : around) {
                const Vec3 outward = side * spoke.x + cross(axis, side) * spoke.y;
                const Vec3 normal = outward * std::cos(latitude) + axis * std::sin(latitude);
                mesh.vertices.push_back({path[i].centre + normal * path[i].radius, normal});
            }
        };
        // Tilts the normals forwards where the tube narrows: radii of 2 and 1 at a distance of 2
        // give about 27 degrees. The caps start or end at this angle, so they meet the wall
        // smoothly.
        const float taper = std::atan2(before.radius - after.radius, length(after.centre - before.centre));
        for (int step = 0; i == 0 && step < capSteps; ++step)
            addRow(std::lerp(-PI / 2, taper, 1.0f * step / capSteps));
        addRow(taper);
        for (int step = 1; i == last && step <= capSteps; ++step)
            addRow(std::lerp(taper, PI / 2, 1.0f * step / capSteps));
    }
    stitch(mesh, 0, static_cast<int>(around.size()));
    return mesh;
}

Mesh makePlate(const std::vector<Vec3>& corners, float thickness) {
    const std::size_t count = corners.size();
    if (count < 3) throw std::invalid_argument("a plate needs three corners or more");
    Vec3 hub, area;
    for (const Vec3 corner : corners)
        hub = hub + corner / static_cast<float>(count);
    // The sum works for corners that are not quite in one plane. Its direction follows their
    // order: the normal points to the side from which they run anticlockwise.
    for (std::size_t i = 0; i < count; ++i)
        area = area + cross(corners[i] - hub, corners[(i + 1) % count] - hub);
    const Vec3 normal = unit(area);

    struct Row {
        float reach, lift, facing, outward;
    };
    // The hub is lifted by half the thickness and the rim by 0.3, so a plate of 10 is 10 thick in
    // the middle and 6 at the edge. Each rim is there twice, facing the sheet and facing outwards,
    // to keep the edge sharp.
    constexpr Row ROWS[] = {{0, -0.5f, -1, 0}, {1, -0.3f, -1, 0.35f}, {1, -0.3f, 0, 1},
                            {1, 0.3f, 0, 1},   {1, 0.3f, 1, 0.35f},   {0, 0.5f, 1, 0}};
    Mesh mesh;
    for (const Row& row : ROWS) {
        for (std::size_t i = 0; i <= count; ++i) {
            const Vec3 spoke = corners[i % count] - hub;
            mesh.vertices.push_back({hub + spoke * row.reach + normal * (row.lift * thickness),
                                     unit(normal * row.facing + unit(spoke) * row.outward)});
        }
    }
    stitch(mesh, 0, static_cast<int>(count) + 1);
    return mesh;
}

}
