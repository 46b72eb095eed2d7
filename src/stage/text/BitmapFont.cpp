/*
 * Turns a font description into glyph boxes and texture parts, and draws placed glyphs from them.
 * Measures are divided by the baked size once, at construction, so `draw` only multiplies by the
 * size it is asked for. `advance` and `draw` share the fallback of `find`, which keeps measured
 * and drawn text alike.
 */
#include "stage/text/BitmapFont.h"

#include "base/Errors.h"
#include "stage/assets/XmlDocument.h"
#include "stage/render/Page.h"
#include "stage/render/Painter.h"
#include "stage/render/Texture.h"

namespace stage::text {
namespace {

using assets::numberOf;

constexpr char32_t NO_BREAK_SPACE = 0xA0;
/// Below this share of its baked size, plain filtering would drop whole strokes of a glyph.
constexpr double RAGGED_SCALE = 0.36;

// The order counts: (0x41, 0x56) gives 0x4100000056, and the swapped pair another key.
uint64_t pairKey(char32_t first, char32_t second) {
    return static_cast<uint64_t>(first) << 32 | second;
}

}

BitmapFont::BitmapFont(const pugi::xml_node& description, const Texture& page)
    : page_(&page.page()), nativeSize_(numberOf(description, "size")) {
    // Written so that NaN fails too; the size is a divisor below.
    if (!(nativeSize_ > 0)) throw Error("the font has no size");
    const auto ems = [this](const pugi::xml_node& node, const char* name) {
        return numberOf(node, name) / nativeSize_;
    };
    lineHeight_ = numberOf(description, "lineHeight", nativeSize_) / nativeSize_;

    const Point trimmed = Point{page.inked().x, page.inked().y} * page.scale();
    for (const pugi::xml_node& node : description.children("glyph")) {
        const Rect pixels{numberOf(node, "x") - trimmed.x, numberOf(node, "y") - trimmed.y, numberOf(node, "width"),
                          numberOf(node, "height")};
        // With a size of 50, a width of 25 pixels is kept as 0.5.
        const Rect box{ems(node, "offsetX"), ems(node, "offsetY"), ems(node, "width"), ems(node, "height")};
        glyphs_[node.attribute("id").as_uint()] = {box, page.region(pixels)->uv(), ems(node, "advance")};
    }
    for (const pugi::xml_node& node : description.children("kerning"))
        kernings_[pairKey(node.attribute("first").as_uint(), node.attribute("second").as_uint())] = ems(node, "amount");
}

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    auto found = glyphs_.find(character);
    // Control characters and the no-break space fall back to the space, others to the question
    // mark; null is left only when the font lacks that too.
    if (found == glyphs_.end()) found = glyphs_.find(character <= U' ' || character == NO_BREAK_SPACE ? U' ' : U'?');
    return found == glyphs_.end() ? nullptr : &found->second;
}

double BitmapFont::advance(char32_t character) const {
    const Glyph* glyph = find(character);
    return glyph ? glyph->advance : 0;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings_.find(pairKey(first, second));
    return found == kernings_.end() ? 0 : found->second;
}

void BitmapFont::draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const Tint& tint) {
    // A font baked at 100 and drawn at 30 without scaling falls below 36 and uses the halved page.
    // The same `uv` serves for both pages.
    Page& page = size * painter.state.transform.meanScale() < nativeSize_ * RAGGED_SCALE ? page_->halved() : *page_;
    for (const auto& [character, pen] : glyphs) {
        const Glyph* glyph = find(character);
        if (!glyph || glyph->box.isEmpty()) continue;
        const Rect& box = glyph->box;
        painter.drawPagePart(page, glyph->uv,
                             {pen.x + box.x * size, pen.y + box.y * size, box.width * size, box.height * size}, tint);
    }
}

}
