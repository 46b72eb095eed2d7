/*
 * Builds rotations and frames, and derives inverses and normal maps from the images of the axes by
 * cross products.
 */
#include "bake/battle/render/Geometry.h"

namespace bake::battle {

Transform Transform::turned(Vec3 degrees) {
    const Vec3 angle = degrees * radians(1);
    const Vec3 s(std::sin(angle.x), std::sin(angle.y), std::sin(angle.z));
    const Vec3 c(std::cos(angle.x), std::cos(angle.y), std::cos(angle.z));
    const Transform forwards{{1, 0, 0}, {0, c.x, -s.x}, {0, s.x, c.x}};
    const Transform sideways{{c.y, 0, -s.y}, {0, 1, 0}, {s.y, 0, c.y}};
    const Transform around{{c.z, s.z, 0}, {-s.z, c.z, 0}, {0, 0, 1}};
    return around * forwards * sideways;
}

Transform Transform::along(Vec3 from, Vec3 to) {
    const Vec3 axis = unit(to - from);
    // The helper axis changes when `axis` is close to y, where the cross product would nearly
    // vanish.
    const Vec3 side = unit(cross(std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -1), axis));
    return {side, cross(axis, side), axis, from};
}

Transform Transform::forNormals() const {
    // A mirroring map would turn the cross products inwards; the sign undoes that.
    const float handedness = dot(x, cross(y, z)) < 0 ? -1.0f : 1.0f;
    return {cross(y, z) * handedness, cross(z, x) * handedness, cross(x, y) * handedness};
}

Transform Transform::inverse() const {
    const float determinant = dot(x, cross(y, z));
    // A map that flattens space has no inverse and gives the identity.
    if (determinant == 0) return {};
    const Vec3 a = cross(y, z) / determinant, b = cross(z, x) / determinant, c = cross(x, y) / determinant;
    Transform result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    // Needs the finished axes: undoing a move by (1, 0, 0) gives the origin (-1, 0, 0).
    result.origin = -result.direction(origin);
    return result;
}

}
