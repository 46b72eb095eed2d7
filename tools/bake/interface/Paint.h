#pragma once

#include "bake/core/Xml.h"

#include <map>

namespace bake {

class Typeface;

/// The colour of every outline.
inline constexpr const char* INK = "#1b1a2e";

struct Paint {
    std::string light, base, dark;
};

using Palette = std::map<std::string, Paint>;

/// Gives the game its look. Rewrites each shape of an SVG element that has a `paint` as plain SVG: outlined, shaded
/// and lit from the top left. Also sets each <lettering> as paths. docs/content.md, "Pictures", has the attributes.
void applyPaints(pugi::xml_node svg, const Palette& palette, const Typeface& typeface);

}
