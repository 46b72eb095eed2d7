#pragma once

#include "bake/battle/render/Scene.h"
#include "bake/core/Image.h"

namespace bake::battle {

/// How a scene becomes a picture. The scene's origin lands on the picture's (0, 0).
struct Camera {
    /// Degrees above the ground.
    float pitch = 40;
    /// Pixels to the scene's unit.
    float scale = 1;
    /// Samples along each side of a pixel.
    int samples = 3;
    /// The width of the outlines, in the scene's units.
    float outline = 2;
    /// How far from its foot a point one unit up casts its shadow.
    Vec3 slant;
    /// The shapes cast shadows on one another.
    bool sun = false;
    /// Draws only the scene's shadow on the ground, in black.
    bool shadowOnly = false;
};

/// The pixels that the scene can touch.
Box measure(const Scene& scene, const Camera& camera);

/// Draws the pixels of `window`, toon-shaded and lit from the top left.
Image render(const Scene& scene, const Camera& camera, const Box& window);

}
