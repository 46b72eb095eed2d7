#pragma once

#include "bake/core/Image.h"
#include "bake/core/Job.h"

namespace bake {

/// A named picture on its way into an atlas.
struct Sprite {
    /// Keeps only what is not transparent, and remembers where that lay.
    static Sprite trimmed(std::string name, const Image& image);

    /// Keeps every pixel, as pictures that are sliced or tiled and font pages need.
    /// The atlas repeats its edges outwards, so that filtering leaves no seams.
    static Sprite whole(std::string name, Image image);

    std::string name;
    Image image;
    /// Where `image` lies in the full picture (x, y), and the size of that.
    Box frame;
    bool extruded = false;
};

struct AtlasPage {
    struct Region {
        std::string name;
        Box box;
        Box frame;
    };

    Image image;
    std::vector<Region> regions;
};

/// Packs the sprites on as few pages of at most `maxSize` squared as it can, each no larger than it must be.
/// Sprites with equal pixels share them. Throws when a name comes twice or a sprite fits no page.
std::vector<AtlasPage> packAtlas(const std::vector<Sprite>& sprites, int maxSize = 2048);

/// Adds the texture, whose path ends in ".tex" or ".png", and its description beside it.
/// `scale` is pixels per design unit.
void writeAtlas(Outputs& outputs, const Path& texture, const AtlasPage& page, double scale = 1);

}
