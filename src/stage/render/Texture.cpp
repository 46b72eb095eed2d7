/*
 * Textures are views onto a shared page: `region` makes a smaller one without copying pixels,
 * turning pixel positions into page fractions and design units.
 */
#include "stage/render/Texture.h"

#include "stage/Describing.h"
#include "stage/render/Page.h"

namespace stage::render {

void Texture::describe(Describe<Texture>& type) {
    type.property("name", &Texture::name);
}

// `page_` is declared before the sizes, so it is already set when they read it.
Texture::Texture(Ref<Page> page, double scale, std::string name)
    : page_(std::move(page)), width_(page_->size().width / scale), height_(page_->size().height / scale), scale_(scale),
      name_(std::move(name)) {
    inked_ = frame();
}

Ref<Texture> Texture::fromBitmap(Bitmap pixels, double scale) {
    return make<Texture>(make<Page>(std::move(pixels)), scale);
}

Ref<Texture> Texture::region(const Rect& pixels, const Rect& frame, std::string name) const {
    const auto [pageWidth, pageHeight] = page_->size();
    const Rect full = frame.isEmpty() ? Rect{0, 0, pixels.width, pixels.height} : frame;

    auto part = make<Texture>(page_, scale_, std::move(name));
    // Adding this texture's own offset lets regions be cut from regions.
    part->uv_ = {uv_.x + pixels.x / pageWidth, uv_.y + pixels.y / pageHeight, pixels.width / pageWidth,
                 pixels.height / pageHeight};
    // At scale 2, 100 by 40 pixels placed at 10, 6 in a 120 by 60 frame are inked at 5, 3 with
    // size 50 by 20, in a texture of 60 by 30.
    part->inked_ = {full.x / scale_, full.y / scale_, pixels.width / scale_, pixels.height / scale_};
    part->width_ = full.width / scale_;
    part->height_ = full.height / scale_;
    return part;
}

}
