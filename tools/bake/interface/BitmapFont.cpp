/*
 * Draws the characters of a typeface as SVG pictures, packs them onto one page and describes them
 * in XML. For each character, bakeFont measures the glyph with pixelBox, draws it with drawGlyph
 * and keeps a Letter of metrics beside its Sprite. The sprite's name is the index of that Letter,
 * which joins the two again after packing. Lengths stay in ems until the style's size turns them
 * into pixels.
 */
#include "bake/interface/BitmapFont.h"

#include "bake/core/Atlas.h"
#include "bake/core/Svg.h"
#include "bake/interface/Paint.h"
#include "bake/interface/Typeface.h"

#include <fmt/format.h>

#include <cmath>

namespace bake {

namespace {

/// Latin with the letters of western Europe, Cyrillic, and the punctuation that both use.
constexpr std::pair<char32_t, char32_t> CHARACTERS[] = {
    {0x20, 0x7E},     {0xA0, 0xFF},     {0x401, 0x401},   {0x404, 0x407},   {0x410, 0x44F},
    {0x451, 0x451},   {0x454, 0x457},   {0x2013, 0x2014}, {0x2018, 0x2019}, {0x201C, 0x201E},
    {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC}, {0x2116, 0x2116}};

/// In ems. The baseline is set so that capitals stand in the middle of a line.
constexpr double LINE_HEIGHT = 1.14;
// From the top of the line down. At size 100 a line is 114 pixels high and its baseline lies at
// 89.
constexpr double BASELINE = 0.89;
constexpr int MAX_PAGE_SIZE = 1280;

/// All but `size` are in ems.
struct Style {
    double size;
    /// Added around every stroke with round corners, which softens the typeface.
    double weight;
    // Goes on top of weight, so the dark edge begins where the thickened face ends.
    double outline;
    // How far the shadow drops straight down.
    double shadow;
    /// The colour that letters fade to at the baseline.
    std::string foot;
};

// What the font's description needs beyond the packed region, in pixels. Left counts from the
// pen's position and top from the top of the line.
struct Letter {
    char32_t character;
    int left, top, advance;
};

int whole(double value) {
    return static_cast<int>(std::lround(value));
}

// The box around the drawn glyph, relative to its origin on the baseline, so x and y may be
// negative. It rounds outwards and adds a spare pixel: at size 40, with a reach of 0.1, a glyph
// from 0.04 to 0.52 gives a left of floor(-2.4) = -3 and a width of 25 + 3 + 1 = 29. Only the
// bottom allows for the shadow.
Box pixelBox(const Typeface::Glyph& glyph, const Style& style) {
    const double reach = style.weight + style.outline;
    const int left = whole(std::floor((glyph.left - reach) * style.size));
    const int top = whole(std::floor((glyph.top - reach) * style.size));
    return {left, top, whole(std::ceil((glyph.right + reach) * style.size)) - left + 1,
            whole(std::ceil((glyph.bottom + reach + style.shadow) * style.size)) - top + 1};
}

Image drawGlyph(const Typeface::Glyph& glyph, const Box& box, const Style& style, double unit) {
    // The path is in the typeface's units, so lengths in ems are divided by unit. A stroke lies
    // half inside the path, hence the doubling: with a unit of 0.001, a reach of 0.02 gives a
    // stroke of 40 units, 20 of them outside.
    const auto layer = [&](std::string_view colour, double reach, double drop) {
        return fmt::format(
            R"svg(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}" transform="translate(0 {3})"/>)svg",
            glyph.path, colour, 2 * reach / unit, drop / unit);
    };
    std::string layers;
    const double reach = style.weight + style.outline;
    // Later layers cover earlier ones, so the order is shadow, outline, face. The second shadow at
    // half the drop fills the gap between the first and the letter.
    if (style.shadow > 0) layers += layer(INK, reach, style.shadow) + layer(INK, reach, style.shadow / 2);
    if (style.outline > 0) layers += layer(INK, reach, 0);
    layers += layer("url(#face)", style.weight, 0);
    return renderSvg(fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">
        <linearGradient id="face" gradientUnits="userSpaceOnUse" x2="0" y1="{}" y2="0">
        <stop stop-color="#fff"/><stop offset="1" stop-color="{}"/></linearGradient>
        <g transform="translate({} {}) scale({})" stroke-linejoin="round">{}</g></svg>)svg",
                                 box.width, box.height, -0.45 / unit, style.foot, -box.x, -box.y, style.size * unit,
                                 layers));
}

std::string describeKerning(const std::vector<Letter>& letters, const Typeface& typeface, double size) {
    std::string xml;
    for (const Letter& first : letters) {
        for (const Letter& second : letters) {
            // Looks at every ordered pair and leaves out those that round to no pixels: at size
            // 40, -0.01 is dropped and -0.05 gives -2. The plus signs make fmt print the
            // characters as numbers.
            if (const int amount = whole(typeface.kerning(first.character, second.character) * size))
                xml += fmt::format("  <kerning first=\"{}\" second=\"{}\" amount=\"{}\"/>\n", +first.character,
                                   +second.character, amount);
        }
    }
    return xml;
}

}

BitmapFont bakeFont(pugi::xml_node recipe, const Path& typefaceFile) {
    const std::string name = required(recipe, "name");
    const Style style{numbers(recipe, "pixels", 1)[0], number(recipe, "weight", 0), number(recipe, "outline", 0),
                      number(recipe, "shadow", 0), recipe.attribute("foot").as_string("#fff")};
    const Typeface typeface(typefaceFile);
    const int baseline = whole(BASELINE * style.size);

    std::vector<Letter> letters;
    std::vector<Sprite> sprites;
    for (const auto& [first, last] : CHARACTERS) {
        for (char32_t character = first; character <= last; ++character) {
            const auto glyph = typeface.glyph(character);
            // Characters that the typeface lacks are left out of the font.
            if (!glyph) continue;
            const Box box = pixelBox(*glyph, style);
            // The index must be taken before the letter is added below, so that it points to it.
            sprites.push_back(
                Sprite::trimmed(std::to_string(letters.size()), drawGlyph(*glyph, box, style, typeface.unit())));
            // A letter's outline must not cover its neighbour's face.
            const double advance = glyph->advance + style.weight + style.outline * 0.3;
            // box.y counts from the baseline; adding the baseline makes it count from the top of
            // the line. With a baseline of 89, a box.y of -70 gives 19.
            letters.push_back({character, box.x, baseline + box.y, whole(advance * style.size)});
        }
    }

    std::vector<AtlasPage> pages = packAtlas(sprites, MAX_PAGE_SIZE);
    // The description names a single page, so a font that spills over is refused.
    if (pages.size() != 1) throw std::runtime_error("the font " + name + " does not fit one page");
    std::string xml = fmt::format("<font page=\"{}\" size=\"{}\" lineHeight=\"{}\" base=\"{}\">\n", name, style.size,
                                  whole(LINE_HEIGHT * style.size), baseline);
    for (const auto& [index, box, frame] : pages[0].regions) {
        // Regions need not come in the order of the letters; the name leads back to the right one.
        const Letter& letter = letters[std::stoul(index)];
        xml += fmt::format(
            R"(  <glyph id="{}" x="{}" y="{}" width="{}" height="{}" offsetX="{}" offsetY="{}" advance="{}"/>)"
            "\n",
            +letter.character, box.x, box.y, box.width, box.height, letter.left + frame.x, letter.top + frame.y,
            letter.advance);
    }
    return {name, std::move(pages[0].image), xml + describeKerning(letters, typeface, style.size) + "</font>\n"};
}

}
