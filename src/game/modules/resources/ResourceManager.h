#pragma once

#include "game/Prelude.h"

#include <deque>
#include <memory>

namespace host {
class Download;
}

namespace game::modules {

class IAssetsManager;
class PreloaderManager;

struct ResourceLink : Object {
    static void describe(Describe<ResourceLink>& type);

    std::string description, link;
    /// Of the pack's textures.
    double scale = 1;
};

/// Its data is the manager.
struct ResourceEvent : EventOf<ResourceEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view PROGRESS = "progress", LOADED = "loaded";
};

/// Downloads the packs that the server names and loads their entries as assets, behind the loading view.
/// A pack that cannot be fetched or opened is skipped. "complete" also goes to the bus.
class ResourceManager : public EventDispatcher {
public:
    using Links = std::vector<Ref<ResourceLink>>;

    static void describe(Describe<ResourceManager>& type);

    ResourceManager(IAssetsManager& assets, PreloaderManager& preloader, IDispatcher& dispatcher);
    ~ResourceManager() override;

    /// Starts a pass; when one is running, after that one.
    void load(const Links& links);

    /// Of the downloads.
    double progress() const { return progress_; }
    /// True from the end of the first pass on.
    bool isComplete() const { return isComplete_; }

    /// The base name of a path or address; an error when there is none.
    static std::string getName(const Value& source);

    /// What the packs of one pass may come to, downloaded and again unpacked: the server names the packs, and they
    /// are held in memory until the pass ends. A pack beyond it is skipped.
    static constexpr std::size_t PASS_BYTES = 512 << 20;
    std::size_t passBytes = PASS_BYTES;
    /// And what their pictures may come to, decoded: a few kilobytes of a picture can stand for a gigabyte of
    /// pixels. 64 pictures of 2048 by 2048.
    std::size_t passPixelBytes = std::size_t(1) << 30;

private:
    void beginPass();
    void pollDownloads();
    void enqueuePack(const ResourceLink& link);
    /// False, taking nothing, when a picture would not fit in what the pass has left.
    bool takePixelRoom(std::string_view bytes);
    void onAssetProgress(double ratio);
    void announce(IDispatcher& dispatcher, std::string_view type);

    Weak<IAssetsManager> assets_;
    Weak<PreloaderManager> preloader_;
    Weak<IDispatcher> dispatcher_;
    /// The running pass first.
    std::deque<Links> passes_;
    /// One a name, in the order of the links: two links of one name share the first one's.
    struct Slot {
        std::string name, address;
        /// Null until it is started.
        std::unique_ptr<host::Download> download;
    };

    std::vector<Slot> downloads_;
    double progress_ = 0;
    bool isComplete_ = false;
    /// Of `passBytes` and `passPixelBytes`, what the running pass has left.
    std::size_t unpackRoom_ = 0, pixelRoom_ = 0;
};

struct ResourceExtension : ExtensionOf<ResourceExtension> {
    void extend(IContext& context) override;
};

}
