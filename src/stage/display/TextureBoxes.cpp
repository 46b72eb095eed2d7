/*
 * Fills boxes with textures in several ways. `TextureBox::drawContent` checks that there is a
 * texture and a box with area, hands both to the subclass's `fill`, and then draws the children on
 * top. Each `fill` works out pairs of rectangles, one in the texture's units and one in the box's,
 * and passes them to the painter with the tint. The sliced images share one routine and differ in
 * how they scale their borders.
 */
#include "stage/display/TextureBoxes.h"

#include "stage/Describing.h"
#include "stage/render/Painter.h"

#include <algorithm>
#include <array>

namespace stage::display {
// The words stand in the order of the enumerators of `ImageBox::Mode`.
constexpr std::string_view IMAGE_BOX_MODES[] = {"fit", "zoom"};
}

template <>
struct common::system::reflection::ValueTraits<stage::ImageBox::Mode>
    : stage::WordTraits<stage::ImageBox::Mode, stage::display::IMAGE_BOX_MODES> {};

namespace stage::display {
namespace {

/// Keeps a tile scaled to nearly nothing from stalling the frame.
constexpr double MOST_TILES = 20000;

/// The four edges of the three slices along one axis, in the texture and in the box.
struct Cuts {
    std::array<double, 4> source, target;

    // The centre is given in fractions, the lengths in units. A texture 100 long with its centre
    // from 0.2 to 0.7 is cut at 0, 20, 70 and 100. In a box 200 long at border scale 1, the target
    // cuts are 0, 20, 170 and 200.
    Cuts(double textureLength, double centerStart, double centerEnd, double boxLength, double borderScale) {
        source = {0, centerStart * textureLength, centerEnd * textureLength, textureLength};
        const double head = source[1], tail = source[3] - source[2];
        // Borders that do not fit shrink together: 20 and 30 in a box of 25 are halved to 10 and
        // 15, which leaves the middle no length. With no borders at all, the zero avoids a
        // division by zero.
        const double scale = head + tail > 0 ? std::min(borderScale, boxLength / (head + tail)) : 0;
        target = {0, head * scale, boxLength - tail * scale, boxLength};
    }
};

Rect cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows, size_t column, size_t row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

}

void TextureBox::describe(Describe<TextureBox>& type) {
    type.base<SizedContainer>()
        .property("texture", &TextureBox::texture, &TextureBox::setTexture)
        .property("textureScale", &TextureBox::textureScale, &TextureBox::setTextureScale);
    describeColor<TextureBox>(type);
}

TextureBox::TextureBox(Ref<Texture> texture) : texture_(std::move(texture)) {
    // Tests the member because the parameter has been moved from. Without a texture the size is
    // left alone.
    if (texture_) setSize(texture_->width(), texture_->height());
}

void TextureBox::drawContent(Painter& painter) {
    if (texture_ && !box().isEmpty()) fill(painter, *texture_);
    Container::drawContent(painter);
}

void ImageBox::describe(Describe<ImageBox>& type) {
    type.base<TextureBox>()
        .constructor<Ref<Texture>>()
        .property("mode", &ImageBox::mode, &ImageBox::setMode)
        .property("hAlign", &ImageBox::hAlign, &ImageBox::setHAlign)
        .property("vAlign", &ImageBox::vAlign, &ImageBox::setVAlign);
}

void ImageBox::fill(Painter& painter, const Texture& texture) const {
    // A texture of 100 by 50 in a box of 200 by 200 gets scale 2 for `Fit` and 4 for `Zoom`.
    const auto scaleFor = mode_ == Mode::Fit ? geometry::containScale : geometry::coverScale;
    const double scale = scaleFor(texture.width(), texture.height(), box().width, box().height);
    // The box, in the texture's units.
    const double width = box().width / scale, height = box().height / scale;
    // With that texture, centred, `Fit` sees {0, -25, 100, 100}, which reaches past the texture
    // above and below, since the spare room is negative. `Zoom` sees {25, 0, 50, 50}, so the sides
    // are cut off.
    const Rect seen{alignOffset(hAlign_, texture.width() - width), alignOffset(vAlign_, texture.height() - height),
                    width, height};
    painter.drawTexturePart(texture, seen, box(), tint());
}

void SlicedTexture::describe(Describe<SlicedTexture>& type) {
    type.field("texture", &SlicedTexture::texture);
}

void NineSliceImage::describe(Describe<NineSliceImage>& type) {
    type.base<TextureBox>().constructor<Ref<SlicedTexture>>();
}

NineSliceImage::NineSliceImage(const Ref<SlicedTexture>& slices) : TextureBox(slices ? slices->texture : nullptr) {
    // Without slices the centre stays the whole texture, so one set later is simply stretched over
    // the box.
    if (slices) center_ = slices->center;
}

void NineSliceImage::fill(Painter& painter, const Texture& texture) const {
    fillSlices(painter, texture, textureScale());
}

void NineSliceImage::fillSlices(Painter& painter, const Texture& texture, double borderScale) const {
    const Cuts columns(texture.width(), center_.x, center_.right(), box().width, borderScale);
    const Cuts rows(texture.height(), center_.y, center_.bottom(), box().height, borderScale);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.drawTexturePart(texture, cell(columns.source, rows.source, column, row),
                                    cell(columns.target, rows.target, column, row), tint());
        }
    }
}

void ThreeSliceImage::describe(Describe<ThreeSliceImage>& type) {
    type.base<NineSliceImage>().constructor<Ref<SlicedTexture>>();
}

void ThreeSliceImage::fill(Painter& painter, const Texture& texture) const {
    // A centre of full height means that the cuts run along the width. The ends then take their
    // scale from the height: a texture 30 high in a box 60 high draws them at twice their size.
    const bool horizontal = center_.height == 1;
    fillSlices(painter, texture, horizontal ? box().height / texture.height() : box().width / texture.width());
}

void TileImage::describe(Describe<TileImage>& type) {
    type.base<TextureBox>().constructor<Ref<Texture>>();
}

void TileImage::fill(Painter& painter, const Texture& texture) const {
    const double scale = textureScale();
    const double width = texture.width() * scale, height = texture.height() * scale;
    // Must come before the loops, which would not advance by a step of zero. The negated test also
    // turns away a NaN scale, and a texture without width or height gives an infinite count. The
    // box has area here, as `drawContent` has checked.
    if (!(scale > 0) || box().width / width * box().height / height > MOST_TILES) return;
    for (double y = 0; y < box().height; y += height) {
        for (double x = 0; x < box().width; x += width) {
            // Tiles at the right and bottom edges are cropped, not squeezed. In a box 25 wide,
            // tiles 10 wide at scale 2 leave 5 for the third, which reads 2.5 units of the
            // texture.
            const Rect tile = box().intersected({x, y, width, height});
            painter.drawTexturePart(texture, {0, 0, tile.width / scale, tile.height / scale}, tile, tint());
        }
    }
}

}
