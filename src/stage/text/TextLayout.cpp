/*
 * Lays a text out in two passes. `arrange` turns the text into one glyph per character, has
 * `placeLine` place and break the lines from the left, and then has `alignLines` shift them,
 * because the widest line is known only once all are placed. Caret lookup and drawing read the
 * positions that this leaves behind, with y at the top of a line.
 */
#include "stage/text/TextLayout.h"

#include "stage/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace stage::text {
namespace {

/// Lets a text fit a box that was sized from its own measure.
constexpr double SLACK = 1e-6;

}

void TextLayout::arrange(const Font* font, std::u32string_view text, const TextFormat& format, double wrapWidth) {
    glyphs_.clear();
    lines_.clear();
    end_ = {};
    width_ = 0;
    brokeWord_ = false;
    lineHeight_ = font ? font->lineHeight() * format.size : 0;
    if (!font) return;

    for (char32_t character : text)
        glyphs_.push_back({character, {}});
    // An empty text still gets one line, and `end == begin` keeps `back()` from being called on
    // it. After a final line end the loop runs once more, so "a\n" has two lines.
    for (size_t begin = 0;; begin = lines_.back().end) {
        lines_.push_back(placeLine(*font, begin, format, wrapWidth));
        const size_t end = lines_.back().end;
        if (end == text.size() && (end == begin || text.back() != U'\n')) break;
    }
    alignLines(format.align);
}

TextLayout::Line TextLayout::placeLine(const Font& font, size_t begin, const TextFormat& format, double wrapWidth) {
    Line line{begin, 0};
    Line wholeWords = line;
    // The new line is not in `lines_` yet, so `height()` is its top.
    end_ = {0, height()};
    for (size_t i = begin; i < glyphs_.size(); ++i) {
        const char32_t character = glyphs_[i].character;
        if (i > begin) end_.x += font.kerning(glyphs_[i - 1].character, character) * format.size + format.letterSpacing;
        glyphs_[i].position = end_;
        if (character == U'\n') return {i + 1, line.width};

        if (character != U'\r') end_.x += font.advance(character) * format.size;
        if (character <= U' ') {
            // A blank is part of its line but not of its width. With advances of 10 and a wrap
            // width of 35, "ab cd" reaches 40 at the c and goes back to {3, 20}; the next call
            // places the c again.
            wholeWords = line = {i + 1, line.width};
        } else if (end_.x <= wrapWidth + SLACK || i == begin) {
            // The first character is taken even if it is too wide, or `arrange` would never
            // advance.
            line = {i + 1, end_.x};
        } else if (wholeWords.end > begin) {
            return wholeWords;
        } else {
            brokeWord_ = true;
            return line;
        }
    }
    return line;
}

void TextLayout::alignLines(Align align) {
    for (const Line& line : lines_)
        width_ = std::max(width_, line.width);
    size_t i = 0;
    for (const Line& line : lines_)
        for (; i < line.end; ++i)
            glyphs_[i].position.x += alignOffset(align, width_ - line.width);
    // The caret after the last character belongs to the last line and moves with it.
    end_.x += alignOffset(align, width_ - lines_.back().width);
}

size_t TextLayout::indexNear(Point point) const {
    // The line decides first, then the place within it.
    const auto distance = [&](size_t index) {
        const Point offset = caretAt(index) + Point{0, lineHeight_ / 2} - point;
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    size_t nearest = 0;
    // On a tie the earlier index stays.
    for (size_t index = 1; index <= glyphs_.size(); ++index)
        if (distance(index) < distance(nearest)) nearest = index;
    return nearest;
}

void TextLayout::draw(Painter& painter, Font& font, double size, Point origin, const Tint& tint, size_t begin,
                      size_t end) const {
    end = std::min(end, glyphs_.size());
    if (begin >= end) return;
    const Matrix outer = painter.state.transform;
    painter.state.transform = Matrix::translation(origin.x, origin.y).then(outer);
    font.draw(painter, std::span(glyphs_).subspan(begin, end - begin), size, tint);
    painter.state.transform = outer;
}

}
