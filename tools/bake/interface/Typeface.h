#pragma once

#include "bake/core/Files.h"

#include <memory>
#include <optional>

namespace bake {

/// The outlines of a TrueType file, in ems, with y downwards from the baseline. Not for several threads at once.
class Typeface {
public:
    struct Glyph {
        /// SVG path data, in font units: scale it by `unit()`.
        std::string path;
        double left = 0, top = 0, right = 0, bottom = 0;
        double advance = 0;
    };

    explicit Typeface(const Path& file);
    ~Typeface();

    /// The size of a font unit.
    double unit() const;
    std::optional<Glyph> glyph(char32_t character) const;
    double kerning(char32_t first, char32_t second) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}
