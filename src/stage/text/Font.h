#pragma once

#include "base/Object.h"
#include "stage/Fwd.h"

#include <span>

namespace stage::text {

struct PlacedGlyph {
    char32_t character;
    /// The pen, at the top of the line.
    Point position;
};

/// Glyphs that can be measured and drawn at any size. Measures are for a size of 1.
class Font : public virtual Object {
public:
    virtual double lineHeight() const = 0;
    virtual double advance(char32_t character) const = 0;
    virtual double kerning(char32_t first, char32_t second) const = 0;

    virtual void draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const Tint& tint) = 0;
};

}
