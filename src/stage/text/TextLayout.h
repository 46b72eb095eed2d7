#pragma once

#include "base/Numbers.h"
#include "stage/text/Font.h"

#include <string>
#include <vector>

namespace stage::text {

struct TextFormat {
    /// A name in the engine's `FontLibrary`.
    std::string font = "default";
    double size = 12;
    uint32_t color = 0;
    Align align = Align::Left;
    double letterSpacing = 0;
};

/// A text broken into lines: one glyph for each of its characters, line ends and blanks included.
class TextLayout {
public:
    /// Lines break between words to stay within `wrapWidth`, and are aligned with each other.
    void arrange(const Font* font, std::u32string_view text, const TextFormat& format, double wrapWidth = Infinity);

    const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
    double width() const { return width_; }
    double height() const { return lineHeight_ * static_cast<double>(lines_.size()); }
    double lineHeight() const { return lineHeight_; }
    /// Whether a word was too long for a line of its own.
    bool brokeWord() const { return brokeWord_; }

    /// The top of a caret that stands before that character, or after the last.
    Point caretAt(size_t index) const { return index < glyphs_.size() ? glyphs_[index].position : end_; }
    size_t indexNear(Point point) const;

    void draw(Painter& painter, Font& font, double size, Point origin, const Tint& tint, size_t begin = 0,
              size_t end = SIZE_MAX) const;

private:
    struct Line {
        size_t end;
        /// Without trailing blanks.
        double width;
    };

    Line placeLine(const Font& font, size_t begin, const TextFormat& format, double wrapWidth);
    void alignLines(Align align);

    std::vector<PlacedGlyph> glyphs_;
    std::vector<Line> lines_;
    Point end_;
    double width_ = 0;
    double lineHeight_ = 0;
    bool brokeWord_ = false;
};

}
