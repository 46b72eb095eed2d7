#pragma once

#include "base/Ref.h"
#include "stage/text/Font.h"

#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace stage::text {

/// Glyphs cut from one texture. A character that it lacks shows as a question mark.
class BitmapFont final : public Font {
public:
    /// From a `<font>` element, whose measures are in the pixels of `page`. Throws when it gives no size.
    BitmapFont(const pugi::xml_node& description, const Texture& page);

    double lineHeight() const override { return lineHeight_; }
    double advance(char32_t character) const override;
    double kerning(char32_t first, char32_t second) const override;
    void draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const Tint& tint) override;

private:
    struct Glyph {
        /// From the pen, for a size of 1.
        Rect box;
        Rect uv;
        double advance;
    };

    const Glyph* find(char32_t character) const;

    Ref<Page> page_;
    double nativeSize_;
    double lineHeight_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, double> kernings_;
};

}
