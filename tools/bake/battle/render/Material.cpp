/*
 * Computes two-colour patterns from a position alone, so neighbouring shapes and separate samples
 * agree without sharing any state. The helpers come first: noise blends scattered values between
 * grid points, cellAt measures distances to scattered points, and blocks lays staggered rows. The
 * pattern functions divide the point by a period or multiply its bearing by a count, then combine
 * the helpers into a share of the second colour. The table at the end binds them to the names that
 * patterns() hands out.
 */
#include "bake/battle/render/Material.h"

namespace bake::battle {

namespace {

// Floors, where a plain cast would cut towards zero: -0.5 gives -1, so the cell left of zero is no
// wider than the rest and alternate() keeps its rhythm there.
int whole(float value) {
    return static_cast<int>(std::floor(value));
}
float alternate(float value) {
    return whole(value) & 1;
}
/// The bearing about the z axis, in turns.
float bearing(Vec3 point) {
    // Jumps between 0 and 1 on the negative y side. A pattern that multiplies it closes there only
    // for a whole count, and an alternating one only for an even count.
    return std::atan2(point.x, point.y) / (2 * PI) + 0.5f;
}

float noise(float x, float y) {
    const int i = whole(x), j = whole(y);
    const float u = ramp(0, 1, x - i), v = ramp(0, 1, y - j);
    return std::lerp(std::lerp(scatter(i, j), scatter(i + 1, j), u),
                     std::lerp(scatter(i, j + 1), scatter(i + 1, j + 1), u), v);
}

/// Rows of blocks, one unit each way and staggered: full in the joints, a little of its own on every block.
float blocks(float along, float across, float jointAlong, float jointAcross) {
    const int row = whole(across);
    along += 0.5f * row + 0.2f * scatter(row);
    if (fraction(along) < jointAlong || fraction(across) < jointAcross) return 1;
    return 0.4f * scatter(whole(along), row);
}

struct Cell {
    /// The distances to the nearest and the second nearest of a scattered set of points, and the nearest's own number.
    float nearest = 9, next = 9, tone = 0;
};

Cell cellAt(float x, float y) {
    Cell cell;
    for (int j = whole(y) - 1; j <= whole(y) + 1; ++j) {
        for (int i = whole(x) - 1; i <= whole(x) + 1; ++i) {
            const float tone = scatter(i, j);
            // One scattered value sets both coordinates. For values from 0 to 1 the point stays
            // between 0.15 and 0.85 of its cell.
            const float dx = i + 0.15f + 0.7f * tone - x, dy = j + 0.15f + 0.7f * fraction(tone * 251) - y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            if (distance < cell.nearest)
                cell = {distance, cell.nearest, tone};
            else
                cell.next = std::min(cell.next, distance);
        }
    }
    return cell;
}

float ripples(Vec3 point, float size) {
    const float x = point.x / size, y = point.y / size;
    const float swell = noise(x * 0.35f, y * 0.35f);
    const Cell cell = cellAt(x * 0.75f + 0.16f * std::sin(y * 4.3f), y + 0.16f * std::sin(x * 3.7f));
    // The two distances are equal on the border between cells, so the lines follow the borders,
    // and they widen with the swell.
    return (1 - ramp(0.02f, 0.16f * swell + 0.03f, cell.next - cell.nearest)) * swell + 0.2f * swell;
}

float mottle(Vec3 point, float size) {
    // Height is sheared into both coordinates, so that upright faces do not show plain vertical
    // streaks.
    const float x = (point.x + 0.4f * point.z) / size, y = (point.y - 0.8f * point.z) / size;
    const float level = 0.65f * noise(x, y) + 0.35f * noise(2.7f * x + 9, 2.7f * y);
    return 0.5f * ramp(0.44f, 0.48f, level) + 0.5f * ramp(0.62f, 0.66f, level);
}

float spots(Vec3 point, float size) {
    const Vec3 p = point / size + Vec3(0.5f * whole(point.z / size), 0, 0);
    return length(Vec3(fraction(p.x), fraction(p.y), fraction(p.z)) - 0.5f) < 0.36f;
}

float cobbles(Vec3 point, float size) {
    const Cell cell = cellAt(point.x / size, (point.y - point.z) / size);
    return std::max(1 - ramp(0.05f, 0.14f, cell.next - cell.nearest), 0.4f * cell.tone);
}

float staves(Vec3 point, float count) {
    const float stave = bearing(point) * count;
    return fraction(stave) < 0.14f ? 1 : 0.35f * scatter(whole(stave));
}

float planks(Vec3 point, float size) {
    const float across = (point.y - point.z) / size;
    // Seven units of noise per row keep the grain from running on into the next plank.
    const float grain = 0.22f * ramp(0.5f, 0.7f, noise(point.x / size * 0.5f + 7 * whole(across), across * 6));
    return std::min(1.0f, blocks(point.x / size / 6, across, 0.016f, 0.11f) + grain);
}

// The second argument is a count per turn for wedges and staves, and a length for the others.
constexpr Pattern PATTERNS[] = {
    {"bands", [](Vec3 p, float size) { return alternate(p.z / size); }},
    {"stripes", [](Vec3 p, float size) { return alternate(p.x / size + 0.5f); }},
    {"checks", [](Vec3 p, float size) { return alternate(whole(p.x / size) + whole(p.y / size)); }},
    {"wedges", [](Vec3 p, float count) { return alternate(bearing(p) * count); }},
    {"fade", [](Vec3 p, float size) { return saturate(0.5f + p.z / size); }},
    {"radial", [](Vec3 p, float size) { return ramp(0, size, length(p)); }},
    {"bricks", [](Vec3 p, float size) { return blocks((p.x + p.y) / size / 1.8f, p.z / size, 0.08f, 0.15f); }},
    {"courses", [](Vec3 p, float size) { return blocks(bearing(p) * 12, p.z / size, 0.08f, 0.15f); }},
    {"paving", [](Vec3 p, float size) { return blocks(p.x / size / 1.5f, p.y / size, 0.06f, 0.09f); }},
    {"planks", planks},
    {"staves", staves},
    {"spots", spots},
    {"mottle", mottle},
    {"cobbles", cobbles},
    {"ripples", ripples},
};

}

std::span<const Pattern> patterns() {
    return PATTERNS;
}

}
