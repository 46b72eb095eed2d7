#pragma once

#include "base/Value.h"
#include "stage/render/Texture.h"

#include <map>

namespace stage::assets {

using TextureMap = std::map<std::string, Ref<Texture>, std::less<>>;

/// Named regions of one texture.
class TextureAtlas final : public virtual Object {
public:
    /// The description is `{"scale", "regions": [...]}`, or an `<atlas>` element through `toValue`. Its own scale, when
    /// it gives one, holds over the texture's. Throws when a region lies outside the texture.
    TextureAtlas(const Texture& texture, const Value& description);

    /// The whole of it.
    const Ref<Texture>& texture() const { return texture_; }
    /// Empty when there is none of that name.
    Ref<Texture> getTexture(std::string_view name) const;
    const TextureMap& regions() const { return regions_; }

private:
    Ref<Texture> texture_;
    TextureMap regions_;
};

}
