#pragma once

#include "stage/assets/AssetSource.h"
#include "stage/assets/TextureAtlas.h"
#include "stage/events/EventDispatcher.h"
#include "stage/layout/LayoutBuilder.h"

#include <deque>

namespace stage::assets {

/// The bytes of a file, shared.
class ByteBuffer final : public virtual Object {
public:
    explicit ByteBuffer(std::string content) : bytes(std::move(content)) {}

    const std::string bytes;
};

/// Loaded assets by kind and name, and the queue that loads them. The kind is told from the content.
///
/// Of a picture only the size is read. Its pixels are decoded when it is first drawn, or when `prefetch` asks.
/// Every lookup gives an empty result for a name that it does not hold.
class AssetStore final : public EventDispatcher, public IAssetSource {
public:
    static constexpr std::string_view TEXTURES_RESTORED = "texturesRestored";

    static void describe(Describe<AssetStore>& type);

    /// Fonts go into that engine's library.
    explicit AssetStore(Engine& engine);
    ~AssetStore() override;

    /// The base name of a path or address: no folders, extension or query.
    static std::string nameOf(std::string_view path);

    /// Answers the name that it will have: the one given, or else its path's.
    std::string enqueue(AssetSource source, std::string name = {}, TextureOptions options = {});

    /// Loads what was enqueued since the last call, over the next frames and after any load that is running. The
    /// ratio rises to 1, which comes once, when atlases and fonts exist; with nothing to wait for it comes at once.
    /// A source that fails is logged and counts as done. The callback may enqueue and load again.
    void loadQueue(Listener<double> onProgress);
    bool isLoading() const { return !loads_.empty(); }
    void setVerbose(bool verbose) { verbose_ = verbose; }

    /// A plain texture, or else a region of any atlas.
    Ref<Texture> getTexture(std::string_view name) const override;
    /// In name order.
    std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const override;
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    Ref<TextureAtlas> getTextureAtlas(std::string_view name) const;
    Ref<XmlDocument> getXml(std::string_view name) const override;
    Value getObject(std::string_view name) const override;
    Ref<sound::Sound> getSound(std::string_view name) const;
    Ref<ByteBuffer> getByteArray(std::string_view name) const;

    void addTexture(const std::string& name, Ref<Texture> texture);
    void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);

    /// Has the texture's page decoded on a worker, so that drawing it for the first time costs no frame.
    void prefetch(const Texture& texture) const;

private:
    template <class T>
    using Shelf = std::map<std::string, T, std::less<>>;

    struct Item {
        AssetSource source;
        std::string name;
        TextureOptions options;

        const std::string& label() const { return source.path.empty() ? name : source.path; }
    };
    struct Load;

    void onFrame();
    void onContextCreated() { dispatchEventWith(TEXTURES_RESTORED); }
    void begin(Load& load, Item item);
    void pollDownloads(Load& load);
    void settle(Load& load, const Item& item);
    void store(Load& load, const Item& item);
    void storePicture(const Item& item, std::string_view header);
    void finish(Load& load);
    void buildAtlas(const XmlDocument& description);
    void buildFont(const XmlDocument& description);

    Weak<Engine> engine_;
    std::vector<Item> queue_;
    std::deque<Ref<Load>> loads_;
    bool verbose_ = false;

    TextureMap plainTextures_;
    /// The plain textures, and under them the regions of all atlases.
    TextureMap textures_;
    Shelf<Ref<TextureAtlas>> atlases_;
    Shelf<Ref<XmlDocument>> documents_;
    Shelf<Value> objects_;
    Shelf<Ref<sound::Sound>> sounds_;
    Shelf<Ref<ByteBuffer>> buffers_;
};

}
