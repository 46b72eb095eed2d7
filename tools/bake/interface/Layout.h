#pragma once

#include "bake/interface/Picture.h"

namespace bake {

using PictureCatalogue = std::map<std::string, PictureMeasures>;

/// Turns a <layout> whose templates are written out into the JSON that the game builds display trees from.
/// Throws on an element or attribute that it does not know (docs/content.md, "Layouts").
std::string compileLayout(pugi::xml_node root, const PictureCatalogue& pictures);

}
