#pragma once

#include "bake/battle/render/Geometry.h"

#include <array>
#include <vector>

namespace bake::battle {

struct Mesh {
    struct Vertex {
        Vec3 position, normal;
    };

    void transform(const Transform& by);
    /// Gives every triangle vertices of its own, with its own normal.
    void facet();
    /// Moves every point by up to `amount`; points that coincide stay together.
    void roughen(float amount, int seed);

    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

/// A point of the outline that a lathe turns about the z axis.
struct ProfilePoint {
    float radius, z;
};

/// A point on the middle line of a tube.
struct Knot {
    Vec3 centre;
    float radius;
};

// In all of these, `sides` is the number of steps that a full circle takes.

/// The profile runs upwards along the outside. Gentle bends are shaded as round, sharp ones as edges.
/// An `arc` below 360 degrees starts at the back and runs clockwise, seen from above.
Mesh makeLathe(const std::vector<ProfilePoint>& profile, int sides, float arc = 360);

/// The part of the unit ball above the height `cut`.
Mesh makeBall(int sides, float cut = -1);
Mesh makeRing(float radius, float thickness, int sides, float arc = 360);

/// From the origin up to `height`, with flat, bevelled ends.
Mesh makeRod(float bottomRadius, float topRadius, float height, int sides);
Mesh makeBox(Vec3 halfSize, float rounding, int sides);

/// A smooth curve through the knots, with round ends.
Mesh makeTube(const std::vector<Knot>& knots, int sides);

/// A slightly cushioned sheet. Every corner must be in sight of the corners' mean.
Mesh makePlate(const std::vector<Vec3>& corners, float thickness);

}
