#pragma once

#include "bake/core/Image.h"

namespace bake {

/// Draws an SVG document, whose root must give `width` and `height`, at `scale` pixels to its unit.
/// The picture is stretched to the nearest whole number of pixels. Safe to call from several threads.
Image renderSvg(std::string_view svg, double scale = 1);

}
