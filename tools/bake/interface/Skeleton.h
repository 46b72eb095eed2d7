#pragma once

#include "bake/interface/Layout.h"

namespace bake {

/// Turns a <skeleton> whose templates are written out into its JSON form (docs/stage.md, "Skeletons").
/// Throws on a bone whose picture does not exist.
std::string compileSkeleton(pugi::xml_node root, const PictureCatalogue& pictures);

}
