#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake::battle {

/// A point, a direction or a colour. In a model x points right, y towards the viewer and z up.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// A number is the vector that repeats it.
    constexpr Vec3(float all) : x(all), y(all), z(all) {}

    bool operator==(const Vec3&) const = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline Vec3 operator/(Vec3 a, Vec3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 lowest(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
inline Vec3 highest(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
inline Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec3 mix(Vec3 a, Vec3 b, Vec3 share) {
    return a + (b - a) * share;
}
inline float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline float length(Vec3 a) {
    return std::sqrt(dot(a, a));
}

/// The null vector gives "up".
inline Vec3 unit(Vec3 a) {
    const float size = length(a);
    return size > 1e-12f ? a * (1 / size) : Vec3(0, 0, 1);
}

constexpr float PI = std::numbers::pi_v<float>;
inline float radians(float degrees) {
    return degrees * PI / 180;
}
inline float saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
inline float fraction(float value) {
    return value - std::floor(value);
}

/// Rises smoothly from 0 at `from` to 1 at `to`.
inline float ramp(float from, float to, float value) {
    const float t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// A number in [0, 1) that looks random and is the same on every machine.
inline float scatter(int a, int b = 0, int c = 0) {
    std::uint32_t bits = 0x9E3779B9u;
    for (const int word : {a, b, c}) {
        bits = (bits ^ static_cast<std::uint32_t>(word)) * 0x85EBCA6Bu;
        bits = (bits ^ bits >> 15) * 0xC2B2AE35u;
        bits ^= bits >> 13;
    }
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// An affine map, held as the images of the three axes and of the origin.
struct Transform {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin;

    static Transform moved(Vec3 offset) { return {.origin = offset}; }
    static Transform scaled(Vec3 by) { return {{by.x, 0, 0}, {0, by.y, 0}, {0, 0, by.z}}; }
    /// Leans the top to the right by `degrees.y`, then forwards by `degrees.x`, then turns the front to the left of
    /// the screen by `degrees.z`.
    static Transform turned(Vec3 degrees);
    /// Has its origin at `from` and its z axis towards `to`.
    static Transform along(Vec3 from, Vec3 to);

    Vec3 direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 operator()(Vec3 point) const { return direction(point) + origin; }
    Transform operator*(const Transform& inner) const {
        return {direction(inner.x), direction(inner.y), direction(inner.z), (*this)(inner.origin)};
    }

    Transform inverse() const;
    /// What maps the normals of a surface that this maps; they come out in need of `unit`.
    Transform forNormals() const;
    float largestScale() const { return std::max({length(x), length(y), length(z)}); }
};

struct Bounds {
    Vec3 low{INFINITY}, high{-INFINITY};

    bool empty() const { return low.x > high.x; }
    void add(Vec3 point) {
        low = lowest(low, point);
        high = highest(high, point);
    }
};

}
