#pragma once

#include "base/Ref.h"
#include "stage/text/Font.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace stage::text {

/// Rasterises glyphs as they are needed, at the size in pixels at which they show.
class TrueTypeFont final : public Font {
public:
    /// Throws an error with that name when the file is no font.
    TrueTypeFont(const std::string& name, std::string file);
    ~TrueTypeFont() override;

    /// What text fields name it by.
    const std::string& fontName() const { return fontName_; }

    double lineHeight() const override;
    double advance(char32_t character) const override;
    double kerning(char32_t first, char32_t second) const override;
    void draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const Tint& tint) override;

private:
    struct Face;

    struct Raster {
        /// In pixels, from the pen on the baseline.
        Rect box;
        Rect uv;
    };

    const Raster& raster(char32_t character, int pixelSize);
    /// Finds room on the page, and starts over on a new one when it is full.
    Point allot(int width, int height);

    std::string fontName_;
    std::unique_ptr<Face> face_;
    mutable std::unordered_map<char32_t, double> advances_;
    std::unordered_map<uint64_t, Raster> rasters_;
    Ref<Page> page_;
    int shelfX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

}
