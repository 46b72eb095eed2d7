#pragma once

#include "bake/core/Job.h"

#include <set>

namespace bake {

/// The names by which the game finds what a bake has made.
struct Names {
    explicit Names(const Outputs& outputs);

    std::set<std::string> textures, fonts, sounds;
};

/// Throws, listing them all, when a layout or a table names a texture, font or sound that is not among the outputs,
/// or when two atlases hold one name.
void checkNames(const Outputs& outputs);

/// For each `opening` in the text, the letters, digits and underscores that follow it.
std::vector<std::string> wordsAfter(std::string_view text, std::string_view opening);

}
