#pragma once

#include "bake/core/Image.h"
#include "bake/core/Xml.h"

namespace bake {

struct BitmapFont {
    std::string name;
    Image page;
    std::string description;
};

/// Draws the font that a <font> element of the interface's list asks for. Letters are white, so that a tint colours
/// them and leaves their dark outline and shadow dark.
BitmapFont bakeFont(pugi::xml_node recipe, const Path& typeface);

}
