/*
 * Draws a labelled overview of an atlas: it picks regions from the description, arranges them in
 * rows, then copies each from the page image. The labels are gathered as SVG text during the
 * copying and rendered together as one layer on top.
 */
#include "bake/review/ContactSheet.h"

#include "bake/core/Svg.h"
#include "bake/core/Xml.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int SHEET_WIDTH = 1800;
constexpr int GAP = 10;
// An estimate, used to make a cell wide enough for its name as well as its region.
constexpr int LETTER_WIDTH = 7;
constexpr int LABEL_HEIGHT = 18;
constexpr Pixel BACKGROUND{62, 112, 132, 255};

struct Cell {
    std::string name;
    Box region;
    int x = 0, y = 0;
};

std::vector<Cell> chooseCells(pugi::xml_node atlas, const std::vector<std::string>& prefixes) {
    std::vector<Cell> cells;
    for (const pugi::xml_node region : atlas.children("region")) {
        const std::string name = required(region, "name");
        const auto begins = [&](const std::string& prefix) { return name.starts_with(prefix); };
        const auto get = [&](const char* attribute) { return region.attribute(attribute).as_int(); };
        if (prefixes.empty() || std::any_of(prefixes.begin(), prefixes.end(), begins))
            cells.push_back({name, {get("x"), get("y"), get("width"), get("height")}});
    }
    if (cells.empty()) throw std::runtime_error("no region has such a name");
    return cells;
}

/// Gives the height of the rows.
int arrange(std::vector<Cell>& cells) {
    int x = GAP, top = GAP, bottom = 0;
    for (Cell& cell : cells) {
        const int width = std::max(cell.region.width, LETTER_WIDTH * static_cast<int>(cell.name.size()));
        // The first cell of a row stays there even if it is wider than the sheet, as a new row
        // would give it no more room.
        if (x > GAP && x + width > SHEET_WIDTH) {
            x = GAP;
            top = bottom;
        }
        cell.x = x;
        cell.y = top;
        x += width + GAP;
        // The next row starts below the tallest cell: regions 50 and 80 high in a row at 10 end at
        // 88 and 118, so it starts at 118.
        bottom = std::max(bottom, top + cell.region.height + LABEL_HEIGHT + GAP);
    }
    return bottom;
}

}

Image drawContactSheet(const Path& description, const std::vector<std::string>& prefixes) {
    const pugi::xml_document document = loadXml(description);
    const pugi::xml_node atlas = document.document_element();
    const Image page = Image::fromTex(readFile(description.parent_path() / required(atlas, "image")));
    std::vector<Cell> cells = chooseCells(atlas, prefixes);

    // The call to arrange() also sets the position of every cell, which the loop below relies on.
    Image sheet(SHEET_WIDTH, arrange(cells), BACKGROUND);
    std::string labels;
    for (const auto& [name, region, x, y] : cells) {
        sheet.draw(page.cropped(region), x, y);
        labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x, y + region.height + LABEL_HEIGHT - 4, name);
    }
    constexpr auto DOCUMENT = R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="#fff"
        font-family="Play" font-size="13">{}</svg>)";
    sheet.draw(renderSvg(fmt::format(DOCUMENT, sheet.width(), sheet.height(), labels)), 0, 0);
    return sheet;
}

}
