#pragma once

#include "bake/core/Atlas.h"
#include "bake/interface/Paint.h"

#include <array>
#include <optional>

namespace bake {

/// What a layout needs to know of a picture, in design units.
struct PictureMeasures {
    double width = 0;
    double height = 0;
    /// The borders that stretching keeps: left, top, right and bottom.
    std::optional<std::array<double, 4>> slice;
};

/// A <picture> of a sheet, with its templates written out.
struct Picture {
    std::string name;
    PictureMeasures measures;
    Path source;
    /// Whether the atlas may drop its transparent margin.
    bool trimmed = true;
    std::string svg;
};

/// The pictures of a sheet; or, of an ordinary SVG file, the one picture named after it.
std::vector<Picture> readPictures(const Path& file, const std::vector<Path>& templateFiles);

Image drawPicture(const Picture& picture, double scale, const Palette& palette, const Path& typeface);

}
