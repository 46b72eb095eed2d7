/*
 * Turns a scene into a picture with toon shading, ink outlines, soft crevices and hazes. render()
 * works through the window in bands; each Band first takes in the shapes near it, keeping the
 * nearest surface for every sample, and only then are its pixels asked for, because outlines and
 * crevices compare neighbouring samples. Pixels average their samples, with colours premultiplied
 * throughout. measure() uses the same projection as render(), so its box can serve as the window.
 * Samples point into the scene, which must stay in place meanwhile.
 */
#include "bake/battle/render/Renderer.h"

#include "bake/battle/render/Sunlight.h"

#include <cmath>
#include <optional>

namespace bake::battle {

namespace {

/// A large picture is drawn this many rows at a time, to bound the memory that its samples take.
constexpr int BAND_ROWS = 160;

// Lengths are in the scene's units. Directions are the viewer's: x right, y down, z towards the eye.
constexpr float CREVICE_REACH = 4.5f;
constexpr float OUTLINE_STEP = 3.5f;
const Vec3 TO_LIGHT = unit({-0.45f, -0.40f, 0.80f});
const Vec3 GLINT = unit({-0.36f, -0.46f, 0.81f});
const Vec3 TO_BOUNCE = unit({0.85f, 0.25f, -0.1f});

// SHADE and CAST_SHADE multiply a colour, SUNNY is mixed into it, and BOUNCE is added on top.
constexpr Vec3 SHADE(0.60f, 0.57f, 0.72f);
constexpr Vec3 CAST_SHADE(0.60f, 0.64f, 0.78f);
constexpr Vec3 SUNNY(1.0f, 0.97f, 0.86f);
constexpr Vec3 BOUNCE(0.10f, 0.13f, 0.16f);
constexpr Vec3 INK(0.06f, 0.045f, 0.085f);

struct Sample {
    // Lies behind every surface, so an empty sample loses each depth test and any shape beside it
    // counts as in front.
    float depth = -INFINITY;
    const Shape* shape = nullptr;
    Vec3 normal;
};

/// Premultiplied.
struct Paint {
    Vec3 colour;
    float alpha = 0;

    // Half-transparent paint over an opaque one gives 0.5 + 1 * 0.5 = 1, so the result stays
    // opaque.
    Paint over(const Paint& under) const {
        return {colour + under.colour * (1 - alpha), alpha + under.alpha * (1 - alpha)};
    }
};

struct Offset {
    int x, y;
};

void addCircle(std::vector<Offset>& offsets, float radius, int count) {
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * PI * i / count;
        offsets.push_back({static_cast<int>(std::lround(radius * std::cos(angle))),
                           static_cast<int>(std::lround(radius * std::sin(angle)))});
    }
}

// The three vectors say where the scene's x, y and z axes land. At a pitch of 90 degrees the eye
// looks straight down; at 30, a unit of height rises 0.87 up the picture and a unit of ground
// takes 0.5. For a shadow alone, points slide along the slant by their height instead.
Transform viewOf(const Camera& camera) {
    const float sine = std::sin(radians(camera.pitch)), cosine = std::cos(radians(camera.pitch));
    if (camera.shadowOnly) return {{1, 0, 0}, {0, sine, 0}, {camera.slant.x, camera.slant.y * sine, 1}};
    return {{1, 0, 0}, {0, sine, cosine}, {0, -cosine, sine}};
}

/// To pixels, with the depth left in the scene's units.
Transform projectionOf(const Camera& camera) {
    return Transform::scaled({camera.scale, camera.scale, 1}) * viewOf(camera);
}

Bounds boundsOf(const Shape& shape, const Transform& projection) {
    Bounds bounds;
    for (const Mesh::Vertex& vertex : shape.mesh.vertices)
        bounds.add(projection(vertex.position));
    return bounds;
}

Vec3 toonShade(Vec3 colour, Vec3 normal, float shine) {
    const float facing = dot(normal, TO_LIGHT);
    // Half of the light is a narrow step, which gives the drawn edge of the shade, and half a wide
    // slope from -0.3 to 0.85. A facing of 0.5 is past the step and 0.70 up the slope, so it is
    // 0.85 lit.
    const float lit = 0.5f * ramp(0.14f, 0.28f, facing) + 0.5f * saturate((facing + 0.3f) / 1.15f);
    Vec3 result = colour * mix(SHADE * mix(1, colour, 0.18f), 1, lit);
    result = mix(result, SUNNY, 0.15f * ramp(0.925f, 0.965f, facing));
    result = result + BOUNCE * (colour + 0.3f) * ramp(0.55f, 0.8f, dot(normal, TO_BOUNCE));
    // Comes last, so that shade and bounce do not tint the glint.
    return mix(result, 1, shine * ramp(0.955f, 0.98f, dot(normal, GLINT)));
}

/// Some rows of a picture, sampled finely, with a margin in which outlines and crevices find their neighbours.
class Band {
public:
    // The margin is the longest reach in samples and 2 more for rounding: at scale 1 with 4
    // samples and a thin outline, 4.5 * 4 + 2 = 20. Raster::at() does not check its arguments, so
    // no offset may reach further than this.
    Band(const Scene& scene, const Camera& camera, const Sunlight* sun, const Box& window)
        : camera_(camera), sun_(sun), view_(viewOf(camera)), density_(camera.scale * camera.samples),
          margin_(static_cast<int>(std::max(CREVICE_REACH, camera.outline) * density_) + 2),
          toSamples_(Transform::moved(Vec3(-window.x, -window.y, 0) * camera.samples + Vec3(margin_, margin_, 0)) *
                     Transform::scaled({density_, density_, 1}) * view_),
          toScene_(toSamples_.inverse()),
          samples_(window.width * camera.samples + 2 * margin_, window.height * camera.samples + 2 * margin_) {
        if (camera.outline > 0) {
            addCircle(outline_, camera.outline * density_, 12);
            // The smaller circle finds shapes too thin to meet the outer one.
            addCircle(outline_, camera.outline * density_ / 2, 4);
        }
        addCircle(crevice_, CREVICE_REACH * density_, 5);
        addCircle(crevice_, CREVICE_REACH * density_ / 2, 3);
        for (Haze haze : scene.hazes) {
            haze.centre = toSamples_(haze.centre);
            const float reach = haze.radius * density_;
            // Only the height is tested, as a band is as wide as the window. The radius stays in
            // the scene's units, while the centre is now in samples.
            if (haze.centre.y + reach > 0 && haze.centre.y - reach < samples_.height()) hazes_.push_back(haze);
        }
    }

    void add(const Shape& shape) {
        // The order of the shapes matters only where depths are equal; there the first one added
        // stays.
        rasterise(shape.mesh, toSamples_, samples_, [&](Sample& sample, Vec3 normal) {
            sample.shape = &shape;
            sample.normal = normal;
        });
    }

    Pixel pixelAt(int x, int y) const {
        // Pixels count from the band's corner and leave out the margin.
        const int side = camera_.samples, left = x * side + margin_, top = y * side + margin_;
        Paint sum;
        for (int j = top; j < top + side; ++j) {
            for (int i = left; i < left + side; ++i) {
                const Paint paint = paintAt(i, j);
                sum = {sum.colour + paint.colour, sum.alpha + paint.alpha};
            }
        }
        const Paint paint{sum.colour / (side * side), sum.alpha / (side * side)};
        const auto byte = [&](float value) {
            // Holding the colour at or below alpha keeps the rounded pixel a valid premultiplied
            // one.
            return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, saturate(paint.alpha)) * 255));
        };
        return {byte(paint.colour.x), byte(paint.colour.y), byte(paint.colour.z), byte(paint.alpha)};
    }

private:
    Paint paintAt(int x, int y) const {
        const Sample& sample = samples_.at(x, y);
        if (camera_.shadowOnly) return {0, sample.shape ? 1.0f : 0.0f};
        const Sample* edge = outlineAt(x, y);
        // The haze is compared with the depth of what is drawn here: the surface, or else the
        // shape that casts the outline, which is nearer.
        if (!edge) return withHazes(surfaceAt(x, y), Vec3(x, y, sample.depth));
        const Material& material = edge->shape->material;
        return withHazes({(INK + material.colour * 0.2f) * material.alpha, material.alpha}, Vec3(x, y, edge->depth));
    }

    Paint surfaceAt(int x, int y) const {
        const Sample& sample = samples_.at(x, y);
        if (!sample.shape) return {};

        const Material& material = sample.shape->material;
        // Back to the scene from the sample's centre, as patterns and sunlight are fixed to the
        // scene and not to the picture.
        const Vec3 point = toScene_({x + 0.5f, y + 0.5f, sample.depth});
        const Vec3 colour = material.colourAt(sample.shape->toPattern(point));
        if (material.glow >= 1) return {lowest(colour, 1) * material.alpha, material.alpha};

        // The view only rotates here, as shadowOnly has returned earlier, so it may turn normals
        // directly.
        const Vec3 normal = unit(sample.normal), seen = view_.direction(normal);
        // The stronger of the two counts; a sum would darken corners in a cast shadow twice.
        const float shadow = std::max(sun_ ? sun_->shadowAt(point, normal) : 0, creviceAt(x, y, seen));
        const Vec3 shaded = toonShade(colour, seen, material.shine) * mix(1, CAST_SHADE, shadow);
        return {lowest(mix(shaded, colour, material.glow), 1) * material.alpha, material.alpha};
    }

    /// An outline lies on whatever is just beside and well behind a shape. Gives a sample of that shape, if any.
    const Sample* outlineAt(int x, int y) const {
        const Sample& sample = samples_.at(x, y);
        const Sample* nearest = nullptr;
        // With an outline of 1 a neighbour must be more than 4.5 nearer. This spares the surface
        // where two shapes merely touch.
        float depth = sample.depth + OUTLINE_STEP + camera_.outline;
        for (const Offset offset : outline_) {
            const Sample& other = samples_.at(x + offset.x, y + offset.y);
            // The depth test has to come first: it drops empty neighbours, whose shape is null.
            // Raising the limit with each find leaves the nearest shape as the one that gives the
            // ink its tint.
            if (other.depth <= depth || other.shape == sample.shape || other.shape->material.flat) continue;
            nearest = &other;
            depth = other.depth;
        }
        return nearest;
    }

    /// How much of the surroundings rises above the surface here.
    float creviceAt(int x, int y, Vec3 normal) const {
        const Sample& sample = samples_.at(x, y);
        // The depth that the surface's own plane gains per sample along its normal's lean. The
        // floor of 0.3 tames surfaces seen edge-on, whose slope would run off to infinity.
        const float slope = -1 / (std::max(normal.z, 0.3f) * density_);
        float enclosed = 0;
        for (const Offset offset : crevice_) {
            const Sample& other = samples_.at(x + offset.x, y + offset.y);
            if (!other.shape || other.shape == sample.shape || other.shape->material.flat) continue;
            // Measuring from the tilted plane keeps a slope from counting what merely continues
            // it. For a surface that faces the eye, the level is its own depth.
            const float level = sample.depth + (normal.x * offset.x + normal.y * offset.y) * slope;
            enclosed += ramp(0.8f, 4, other.depth - level);
        }
        // Of the 8 neighbours, 5.33 fully raised ones already give the whole effect.
        return std::min(1.0f, 1.5f * enclosed / crevice_.size());
    }

    Paint withHazes(Paint paint, Vec3 point) const {
        for (const Haze& haze : hazes_) {
            const Vec3 away = Vec3(point.x - haze.centre.x, point.y - haze.centre.y, 0) / (haze.radius * density_);
            const float inside = 1 - dot(away, away);
            if (inside <= 0) continue;
            // Fades smoothly to nothing at the radius: halfway out, inside is 0.75 and 0.42 of the
            // haze's alpha is left.
            const float alpha = saturate(haze.alpha * inside * inside * inside);
            const Paint mist{haze.colour * alpha, alpha};
            // A surface must stand clear of the haze's centre by an eighth of its radius to cover
            // it. Empty samples lie infinitely far back, so there the mist is on top.
            paint = point.z > haze.centre.z + haze.radius / 8 ? paint.over(mist) : mist.over(paint);
        }
        return paint;
    }

    const Camera& camera_;
    const Sunlight* sun_;
    // Members are initialised in the order of their declaration, and the transforms and the raster
    // are computed from those above them, so the order must stay.
    Transform view_;
    /// Samples to the scene's unit.
    float density_;
    int margin_;
    Transform toSamples_, toScene_;
    Raster<Sample> samples_;
    std::vector<Offset> outline_, crevice_;
    std::vector<Haze> hazes_;
};

}

Box measure(const Scene& scene, const Camera& camera) {
    const Transform projection = projectionOf(camera);
    Bounds bounds;
    const auto add = [&](Vec3 point, float reach) {
        bounds.add(point - reach * camera.scale);
        bounds.add(point + reach * camera.scale);
    };
    for (const Shape& shape : scene.shapes) {
        const Bounds own = boundsOf(shape, projection);
        for (const Vec3 corner : {own.low, own.high})
            add(corner, shape.material.flat ? 0 : camera.outline);
    }
    for (const Haze& haze : scene.hazes)
        add(projection(haze.centre), haze.radius);
    // Nothing to draw still gives one pixel, not a picture without size.
    if (bounds.empty()) return {0, 0, 1, 1};
    const int x = static_cast<int>(std::floor(bounds.low.x)), y = static_cast<int>(std::floor(bounds.low.y));
    // Rounds down and adds one, so the far edge is inside: from 2.3 to 7.6 starts at 2 and is 6
    // wide.
    return {x, y, static_cast<int>(bounds.high.x - x) + 1, static_cast<int>(bounds.high.y - y) + 1};
}

Image render(const Scene& scene, const Camera& camera, const Box& window) {
    std::optional<Sunlight> sun;
    // Built once from the whole scene, so shapes outside a band can still throw shadows into it.
    if (camera.sun && !camera.shadowOnly) sun.emplace(scene, camera.slant, camera.scale * camera.samples * 0.6f);
    std::vector<Bounds> extents;
    for (const Shape& shape : scene.shapes)
        extents.push_back(boundsOf(shape, projectionOf(camera)));
    // In pixels. Shapes just outside a band must be added too, or outlines and crevices would
    // break off where two bands meet.
    const float reach = std::max(CREVICE_REACH, camera.outline) * camera.scale + 1;

    Image image(window.width, window.height);
    for (int top = 0; top < window.height; top += BAND_ROWS) {
        // A window 400 high gives bands of 160, 160 and 80 rows.
        const Box rows{window.x, window.y + top, window.width, std::min(BAND_ROWS, window.height - top)};
        Band band(scene, camera, sun ? &*sun : nullptr, rows);
        for (std::size_t i = 0; i < scene.shapes.size(); ++i) {
            if (camera.shadowOnly && scene.shapes[i].material.flat) continue;
            if (extents[i].high.y + reach > rows.y && extents[i].low.y - reach < rows.y + rows.height)
                band.add(scene.shapes[i]);
        }
        for (int y = 0; y < rows.height; ++y) {
            for (int x = 0; x < rows.width; ++x)
                image.at(x, top + y) = band.pixelAt(x, y);
        }
    }
    return image;
}

}
