/*
 * Reads glyph outlines and metrics through FreeType, in font units, and converts the metrics to
 * ems. Loading a glyph overwrites the face's single glyph slot, so glyph() copies all it needs
 * before it returns.
 */
#include "bake/interface/Typeface.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace bake {

namespace {

// Makes one FreeType callback for each path command; the last argument is the string being built.
// Fonts have y upwards, so y is negated.
template <char COMMAND, class... Points>
int appendSegment(Points... points, void* path) {
    std::string& text = *static_cast<std::string*>(path);
    // FreeType reports no end of a contour, so the next move closes the one before, and toPath()
    // closes the last.
    if (COMMAND == 'M' && !text.empty()) text += 'Z';
    text += COMMAND;
    ((text += fmt::format("{} {} ", points->x, -points->y)), ...);
    return 0;
}

std::string toPath(FT_Outline& outline) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{appendSegment<'M', Point>,
                                 appendSegment<'L', Point>,
                                 appendSegment<'Q', Point, Point>,
                                 appendSegment<'C', Point, Point, Point>,
                                 0,
                                 0};
    std::string path;
    FT_Outline_Decompose(&outline, &steps, &path);
    return path.empty() ? path : path + 'Z';
}

}

struct Typeface::Face {
    // This also frees the face that was opened from the library.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Typeface::Typeface(const Path& file) : face_(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face))
        throw SourceError(file, "cannot be read as a typeface");
}

// Defined here because unique_ptr needs the complete Face to delete it.
Typeface::~Typeface() = default;

double Typeface::unit() const {
    return 1.0 / face_->face->units_per_EM;
}

std::optional<Typeface::Glyph> Typeface::glyph(char32_t character) const {
    const FT_Face face = face_->face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 means that the font lacks the character.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return std::nullopt;
    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const auto ems = [&](FT_Pos length) { return static_cast<double>(length) * unit(); };
    return Glyph{toPath(face->glyph->outline), ems(box.xMin), ems(-box.yMax), ems(box.xMax), ems(-box.yMin),
                 ems(face->glyph->advance.x)};
}

double Typeface::kerning(char32_t first, char32_t second) const {
    const FT_Face face = face_->face;
    FT_Vector shift{};
    // The shift stays zero if FreeType finds no kerning.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second), FT_KERNING_UNSCALED, &shift);
    return static_cast<double>(shift.x) * unit();
}

}
