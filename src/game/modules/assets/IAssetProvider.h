#pragma once

#include "game/Prelude.h"

namespace stage::sound {
class Sound;
}

// A name that the store does not hold gives an empty result, and no error.
namespace game::modules {

class ITextureProvider : public virtual Object {
public:
    virtual Ref<Texture> getTexture(std::string_view name) const = 0;
    /// In name order.
    virtual std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const = 0;
    /// Appends them to `result`, and returns it.
    std::vector<Ref<Texture>>& getTextures(std::string_view prefix, std::vector<Ref<Texture>>& result) const {
        for (Ref<Texture>& texture : getTextures(prefix))
            result.push_back(std::move(texture));
        return result;
    }
};

class IAssetProvider : public virtual ITextureProvider {
public:
    static void describe(Describe<IAssetProvider>& type);

    virtual Value getObject(std::string_view name) const = 0;
    virtual Ref<stage::XmlDocument> getXml(std::string_view name) const = 0;
    virtual Ref<stage::sound::Sound> getSound(std::string_view name) const = 0;
    virtual Ref<stage::ByteBuffer> getByteArray(std::string_view name) const = 0;

    virtual std::string assetsPath() const = 0;
    virtual std::string soundsPath() const = 0;
    std::string getAssetsFilePath(std::string_view fileName) const { return join(assetsPath(), fileName); }
    std::string getSoundsFilePath(std::string_view fileName) const { return join(soundsPath(), fileName); }

    /// With exactly one separator between the two.
    static std::string join(std::string base, std::string_view fileName);
};

}
