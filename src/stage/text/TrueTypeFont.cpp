/*
 * Measures glyphs in ems through FreeType and draws them from a shared texture page. `draw` picks
 * a size in pixels and asks `raster` for each glyph; on a miss `raster` renders it and copies it
 * to a place that `allot` finds on the page. A full page is replaced and the cached rasters are
 * dropped with it, so `page_` may be read only after `raster` has returned.
 */
#include "stage/text/TrueTypeFont.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "stage/render/Page.h"
#include "stage/render/Painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>

namespace stage::text {
namespace {

constexpr int PAGE_SIDE = 1024;
// Empty pixels around each glyph, which keep its neighbours out of its edges when the page is
// sampled between pixels.
constexpr int GUTTER = 2;
// Text that shows larger than this is drawn from a raster of this size, scaled up.
constexpr int LARGEST_RASTER = 160;

/// The font's file is big enough for every table that its directory lists. FreeType reads a table only when it
/// needs it, so a file cut short would otherwise load and then draw blanks.
bool holdsItsTables(std::string_view file) {
    constexpr std::size_t DIRECTORY = 12, ENTRY = 16, OFFSET = 8, LENGTH = 12;
    // Reads a big-endian number. The 64 bits let an offset and a length of 32 bits each be added
    // without wrapping.
    const auto number = [&](std::size_t at, int bytes) {
        std::uint64_t value = 0;
        for (int index = 0; index < bytes; ++index)
            value = value << 8 | static_cast<unsigned char>(file[at + index]);
        return value;
    };
    // A collection starts with a header of its own, so the directory is not where the code below
    // reads it; it passes unchecked.
    if (file.substr(0, 4) == "ttcf") return true;
    if (file.size() < DIRECTORY) return false;
    const std::uint64_t tables = number(4, 2);
    // The directory itself must fit before its entries are read.
    if (file.size() < DIRECTORY + tables * ENTRY) return false;
    for (std::size_t entry = DIRECTORY; entry < DIRECTORY + tables * ENTRY; entry += ENTRY) {
        // A table at 900 with a length of 200 needs a file of at least 1100 bytes.
        if (number(entry + OFFSET, 4) + number(entry + LENGTH, 4) > file.size()) return false;
    }
    return true;
}

}

struct TrueTypeFont::Face {
    /// FreeType reads from it for as long as the face lives.
    std::string file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // This frees the face along with the library, while `file` is still alive.
    ~Face() { FT_Done_FreeType(library); }

    double toEms(double units) const { return units / face->units_per_EM; }
    FT_UInt indexOf(char32_t character) const { return FT_Get_Char_Index(face, character); }
};

TrueTypeFont::TrueTypeFont(const std::string& name, std::string file)
    : fontName_(name), face_(std::make_unique<Face>()) {
    // The file moves to its final place first, since FreeType keeps the pointer to its bytes.
    face_->file = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face_->file.data());
    // Each step needs the one before it, and `||` stops at the first that fails. When this throws,
    // `face_` is already built and releases what was opened.
    if (FT_Init_FreeType(&face_->library) ||
        FT_New_Memory_Face(face_->library, bytes, static_cast<FT_Long>(face_->file.size()), 0, &face_->face) ||
        !FT_IS_SCALABLE(face_->face)) {
        throw Error("Cannot load " + name + ": not a TrueType font");
    }
    if (!holdsItsTables(face_->file)) throw Error("Cannot load " + name + ": the font's file is cut short");
}

// Defined here because `Face` is complete only in this file.
TrueTypeFont::~TrueTypeFont() = default;

double TrueTypeFont::lineHeight() const {
    return face_->toEms(face_->face->height);
}

double TrueTypeFont::advance(char32_t character) const {
    // A character is measured once. If FreeType fails, the 0 that was just inserted stays as its
    // advance.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (FT_Fixed units = 0; isNew && !FT_Get_Advance(face_->face, face_->indexOf(character), FT_LOAD_NO_SCALE, &units))
        entry->second = face_->toEms(static_cast<double>(units));
    return entry->second;
}

double TrueTypeFont::kerning(char32_t first, char32_t second) const {
    if (!FT_HAS_KERNING(face_->face)) return 0;
    FT_Vector units{};
    FT_Get_Kerning(face_->face, face_->indexOf(first), face_->indexOf(second), FT_KERNING_UNSCALED, &units);
    return face_->toEms(static_cast<double>(units.x));
}

void TrueTypeFont::draw(Painter& painter, std::span<const PlacedGlyph> glyphs, double size, const Tint& tint) {
    const Matrix transform = painter.state.transform;
    const double shownSize = size * transform.meanScale();
    const int pixelSize = std::clamp(toInt(std::round(shownSize)), 1, LARGEST_RASTER);
    // Upright text is set on whole pixels, where it is sharp.
    const bool snaps = transform.b == 0 && transform.c == 0 && transform.a > 0 &&
                       std::abs(transform.a - transform.d) < 1e-3 && shownSize <= LARGEST_RASTER;
    // Units of the text per pixel of the raster: size 200 at scale 1 uses a raster of 160, so each
    // pixel covers 1.25. Snapped text is drawn in screen pixels, one to one.
    const double unit = snaps ? 1 : size / pixelSize;
    // Glyph positions are at the top of the line, while rasters are measured from the baseline.
    const Point toBaseline{0, face_->toEms(face_->face->ascender) * size};

    // Each pen is mapped by hand below, so the painter must not transform it again.
    if (snaps) painter.state.transform = {};
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.character <= U' ') continue;
        const auto& [box, uv] = raster(glyph.character, pixelSize);
        if (box.isEmpty()) continue;
        Point pen = glyph.position + toBaseline;
        if (snaps) pen = {std::round(transform.map(pen).x), std::round(transform.map(pen).y)};
        painter.drawPagePart(*page_, uv,
                             {pen.x + box.x * unit, pen.y + box.y * unit, box.width * unit, box.height * unit}, tint);
    }
    painter.state.transform = transform;
}

const TrueTypeFont::Raster& TrueTypeFont::raster(char32_t character, int pixelSize) {
    // The size fills the upper half: an A at 46 pixels has the key 0x2E00000041.
    const uint64_t key = static_cast<uint64_t>(pixelSize) << 32 | character;
    if (const auto found = rasters_.find(key); found != rasters_.end()) return found->second;

    const FT_Face face = face_->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        // An empty raster is remembered, so a glyph that fails is not tried again for each draw,
        // and `draw` skips it.
        return rasters_[key];
    }
    const FT_Bitmap& coverage = face->glyph->bitmap;
    const int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
    if (std::max(width, height) > PAGE_SIDE / 2) return rasters_[key];

    // Must come before the raster is stored, as `allot` may clear `rasters_`.
    const Point corner = allot(width, height);
    const int left = toInt(corner.x), top = toInt(corner.y);
    Bitmap& pixels = page_->edit(top, top + height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            // White multiplied by its coverage, which leaves the colour to the tint.
            pixels.at(left + x, top + y) = {alpha, alpha, alpha, alpha};
        }
    }
    // FreeType counts `bitmap_top` upwards from the baseline, and y grows downwards here.
    const Rect box{1.0 * face->glyph->bitmap_left, -1.0 * face->glyph->bitmap_top, 1.0 * width, 1.0 * height};
    return rasters_[key] = {
               box, {corner.x / PAGE_SIDE, corner.y / PAGE_SIDE, box.width / PAGE_SIDE, box.height / PAGE_SIDE}};
}

// Fills shelves from left to right, each as tall as its tallest glyph. On a new page a glyph of 30
// by 40 goes to (2, 2); the next one starts at x 34, and the next shelf at y 44.
Point TrueTypeFont::allot(int width, int height) {
    if (shelfX_ + width + GUTTER > PAGE_SIDE) shelfX_ = GUTTER, shelfTop_ = shelfBottom_;
    if (!page_ || shelfTop_ + height + GUTTER > PAGE_SIDE) {
        page_ = make<Page>(Bitmap(PAGE_SIDE, PAGE_SIDE));
        rasters_.clear();
        shelfX_ = shelfTop_ = shelfBottom_ = GUTTER;
    }
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + height + GUTTER);
    return {1.0 * std::exchange(shelfX_, shelfX_ + width + GUTTER), 1.0 * shelfTop_};
}

}
