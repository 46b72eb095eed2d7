/*
 * Cuts one texture into named regions: the constructor wraps the page anew at the chosen scale,
 * and each region is made from that wrapper.
 */
#include "stage/assets/TextureAtlas.h"

#include "base/Errors.h"
#include "stage/render/Page.h"

namespace stage::assets {

TextureAtlas::TextureAtlas(const Texture& texture, const Value& description) {
    // A scale that is zero, negative or NaN gives way to the texture's own.
    const double scale = description["scale"].toNumber();
    texture_ = make<Texture>(&texture.page(), scale > 0 ? scale : texture.scale(), texture.name());
    const auto [pageWidth, pageHeight] = texture.page().size();

    for (const Value& region : description["regions"].elements()) {
        const auto number = [&](const char* key) { return region.has(key) ? region[key].toNumber() : 0; };
        const std::string name = region["name"].toString();
        const Rect pixels{number("x"), number("y"), number("width"), number("height")};
        const Rect frame{number("offsetX"), number("offsetY"), number("fullWidth"), number("fullHeight")};
        // Written as a negation so that a NaN side, which fails the comparisons, is refused too.
        if (!(pixels.x >= 0 && pixels.y >= 0 && pixels.right() <= pageWidth && pixels.bottom() <= pageHeight))
            throw Error("the region " + name + " lies outside the texture");
        // Of two regions with the same name, the later one stays.
        regions_.insert_or_assign(name, texture_->region(pixels, frame, name));
    }
}

Ref<Texture> TextureAtlas::getTexture(std::string_view name) const {
    const auto found = regions_.find(name);
    return found == regions_.end() ? nullptr : found->second;
}

}
