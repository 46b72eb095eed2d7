#pragma once

#include "bake/core/Files.h"
#include "bake/core/Image.h"

namespace bake {

/// Lays out the regions of a baked atlas in rows, each over its name. With `prefixes`, only those that begin with one.
Image drawContactSheet(const Path& description, const std::vector<std::string>& prefixes);

}
