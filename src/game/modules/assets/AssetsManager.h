#pragma once

#include "game/configurations/Configuration.h"
#include "game/modules/assets/IAssetProvider.h"
#include "stage/assets/AssetSource.h"
#include "stage/layout/LayoutBuilder.h"

namespace game::modules {

using stage::assets::AssetSource, stage::assets::TextureOptions;

struct AssetEvent : EventOf<AssetEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view LOADED = "loaded";
};

/// A path with alternatives, of which the valid one with the highest priority is taken.
class AssetPath {
public:
    explicit AssetPath(std::string defaultPath) : defaultPath_(std::move(defaultPath)) {}

    AssetPath& addPath(std::string path, std::function<bool()> validation, int priority = 0);
    const std::string& path() const;

private:
    std::string defaultPath_;
    std::multimap<int, std::pair<std::string, std::function<bool()>>, std::greater<>> alternatives_;
};

/// A source and its options: the value when one is set, else the path.
class AssetProvider {
public:
    explicit AssetProvider(TextureOptions options = {}) : options_(options) {}

    AssetProvider& setValue(AssetSource value);
    AssetProvider& setPath(AssetPath path);
    const TextureOptions& getOptions() const { return options_; }
    AssetSource getValue() const;

private:
    TextureOptions options_;
    std::optional<AssetSource> value_;
    std::optional<AssetPath> path_;
};

class IAssetsManager : public virtual ITextureProvider {
public:
    static void describe(Describe<IAssetsManager>& type);

    /// Answers the name that it will have: the one given, or else its path's.
    virtual std::string enqueueWithName(AssetSource asset, std::string name = {}, TextureOptions options = {}) = 0;
    /// Loads what was enqueued since the last call. The ratio reaches 1 once, also when sources fail.
    virtual void loadQueue(Listener<double> onProgress) = 0;
    virtual bool isLoading() const = 0;
    virtual Ref<stage::TextureAtlas> getTextureAtlas(std::string_view name) const = 0;
    virtual void addTextureAtlas(const std::string& name, Ref<stage::TextureAtlas> atlas) = 0;
    virtual void addTexture(const std::string& name, Ref<Texture> texture) = 0;
    /// Has the texture's pixels decoded off the frame, ahead of their first drawing.
    virtual void prefetch(const Texture& texture) const = 0;

    void addAsset(std::string id, const AssetProvider& provider) {
        enqueueWithName(provider.getValue(), std::move(id), provider.getOptions());
    }

    template <class... Sources>
    void enqueue(const Sources&... sources) {
        (enqueueWithName(sources), ...);
    }
};

/// The one store of loaded assets. Nothing ever leaves it.
class AssetsManager : public EventDispatcher, public IAssetsManager, public IAssetProvider {
public:
    static void describe(Describe<AssetsManager>& type);

    AssetsManager();

    std::string enqueueWithName(AssetSource asset, std::string name = {}, TextureOptions options = {}) override;
    void loadQueue(Listener<double> onProgress) override;
    bool isLoading() const override;
    Ref<stage::TextureAtlas> getTextureAtlas(std::string_view name) const override;
    void addTextureAtlas(const std::string& name, Ref<stage::TextureAtlas> atlas) override;
    void addTexture(const std::string& name, Ref<Texture> texture) override;
    void prefetch(const Texture& texture) const override;

    Ref<Texture> getTexture(std::string_view name) const override;
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const override;
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    /// Appends them to `result`, and returns it.
    std::vector<std::string>& getTextureNames(std::string_view prefix, std::vector<std::string>& result) const;
    Value getObject(std::string_view name) const override;
    Ref<stage::XmlDocument> getXml(std::string_view name) const override;
    Ref<stage::sound::Sound> getSound(std::string_view name) const override;
    Ref<stage::ByteBuffer> getByteArray(std::string_view name) const override;
    std::string assetsPath() const override;
    std::string soundsPath() const override;

private:
    Ref<stage::AssetStore> store_;
    Weak<IEventDispatcher> bus_;
    Weak<Configuration> configuration_;
};

/// The store as views see it.
class TextureProvider : public virtual ITextureProvider {
public:
    static void describe(Describe<TextureProvider>& type);

    explicit TextureProvider(AssetsManager& assets) : assets_(assets) {}

    Ref<Texture> getTexture(std::string_view name) const override { return assets_->getTexture(name); }
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const override {
        return assets_->getTextures(prefix);
    }

private:
    Weak<AssetsManager> assets_;
};

/// The store as the layout builder sees it.
class AssetBuilderMediator : public stage::IAssetSource {
public:
    static void describe(Describe<AssetBuilderMediator>& type);

    explicit AssetBuilderMediator(IAssetProvider& assets) : assets_(assets) {}

    Ref<Texture> getTexture(std::string_view name) const override { return assets_->getTexture(name); }
    std::vector<Ref<Texture>> getTextures(std::string_view prefix) const override {
        return assets_->getTextures(prefix);
    }
    Ref<stage::XmlDocument> getXml(std::string_view name) const override { return assets_->getXml(name); }
    Value getObject(std::string_view name) const override { return assets_->getObject(name); }
    /// Layouts take no data from outside.
    Value getExternalData(std::string_view) const { return {}; }

private:
    Weak<IAssetProvider> assets_;
};

struct AssetExtension : ExtensionOf<AssetExtension> {
    void extend(IContext& context) override;
};

}
