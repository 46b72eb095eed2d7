/*
 * Takes lists of links through passes, one pass at a time. The host polls the downloads, then each
 * pack is unpacked and its entries are queued with the assets manager, whose progress callback
 * ends the pass and begins the next. The running pass stays at the front of `passes_` until then,
 * which is how `load` knows whether to start or only to wait. Both phases move one loading view,
 * each over its own stretch. The room for unpacked bytes and for pixels is refilled when a pass
 * begins and is used up in the order of the links.
 */
#include "game/modules/resources/ResourceManager.h"

#include "common/system/ClassType.h"
#include "game/application/Environment.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/modules/resources/LocalDataLoaderManager.h"
#include "game/modules/resources/ResourcePack.h"
#include "host/Host.h"
#include "host/Network.h"
#include "stage/assets/AssetStore.h"
#include "stage/render/Bitmap.h"

namespace game::modules {

namespace {

constexpr int PARALLEL_DOWNLOADS = 10;

/// A download that is refused before it ends.
struct Refused final : host::Download {
    // `enqueuePack` finds this text in `error` and logs it as the reason why the pack is skipped.
    explicit Refused(std::string why) { error = std::move(why); }
    bool poll() override { return true; }
};

// 512 << 20 gives "512 MiB"; 1000 is no whole number of mebibytes and gives "1000 bytes".
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t MEBIBYTE = 1 << 20;
    return bytes % MEBIBYTE == 0 ? std::to_string(bytes / MEBIBYTE) + " MiB" : std::to_string(bytes) + " bytes";
}

}

void ResourceLink::describe(Describe<ResourceLink>& type) {
    type.field("description", &ResourceLink::description)
        .field("link", &ResourceLink::link)
        .field("scale", &ResourceLink::scale);
}

void ResourceManager::describe(Describe<ResourceManager>& type) {
    type.base<EventDispatcher>().constructor<IAssetsManager&, PreloaderManager&, IDispatcher&>();
}

ResourceManager::ResourceManager(IAssetsManager& assets, PreloaderManager& preloader, IDispatcher& dispatcher)
    : assets_(assets), preloader_(preloader), dispatcher_(dispatcher) {}

// Defined here, where `host::Download` is a complete type: the header only declares it, and the
// `unique_ptr` in a slot needs the whole type to delete it.
ResourceManager::~ResourceManager() = default;

std::string ResourceManager::getName(const Value& source) {
    if (!source.isText())
        throw ArgumentError("Cannot extract names for objects of type '" +
                            common::system::ClassType::getQualifiedClassName(source) + "'");
    std::string name = stage::AssetStore::nameOf(source.text());
    if (name.empty()) throw ArgumentError("Could not extract name from String '" + source.toString() + "'");
    return name;
}

void ResourceManager::load(const Links& links) {
    // Called for its exception alone: a link that yields no name fails before the pass is queued,
    // so `passes_` and a running pass stay as they were.
    for (const Ref<ResourceLink>& link : links)
        getName(link->link);
    passes_.push_back(links);
    if (passes_.size() == 1) beginPass();
}

void ResourceManager::beginPass() {
    for (const Ref<ResourceLink>& link : passes_.front()) {
        std::string name = getName(link->link);
        const auto same = [&](const Slot& slot) { return slot.name == name; };
        if (std::none_of(downloads_.begin(), downloads_.end(), same))
            downloads_.push_back({std::move(name), link->link, nullptr});
    }
    preloader_->show();
    preloader_->setProgress(Progress::ASSETS);
    progress_ = 0;
    unpackRoom_ = passBytes;
    pixelRoom_ = passPixelBytes;
    currentHost().polled.add({this, &ResourceManager::pollDownloads});
    pollDownloads();
}

void ResourceManager::pollDownloads() {
    int running = 0;
    std::size_t ended = 0, held = 0;
    for (auto& [name, address, download] : downloads_) {
        // `running` counts only the slots before this one. Of 12 slots the first ten start at
        // once; when one of them has ended, the eleventh sees nine running and starts in that same
        // round.
        if (!download && running < PARALLEL_DOWNLOADS) download = currentHost().network().fetch(address);
        if (download) download->poll() ? void(++ended) : void(++running);
        if (download) held += download->bytes.size();
        // The packs are taken in the order of their links: those that come later make way.
        if (download && held > passBytes) {
            // With room for 512 MiB, packs of 300, 300 and 200 MiB lose the second: its bytes are
            // given back, and the third still fits at 500. What counts is what has arrived so far,
            // so a transfer is dropped as soon as it goes over.
            held -= download->bytes.size();
            download = std::make_unique<Refused>("the packs of one pass come to more than " + sizeText(passBytes));
        }
    }
    // Without links both counts are 0, and the comparison gives 1 where the division would give
    // NaN, so an empty pass runs through to its end too. With 3 of 12 ended the ratio is 0.25.
    const double ratio = ended == downloads_.size() ? 1 : double(ended) / double(downloads_.size());
    // Stores the new ratio and stops when it has not changed, so listeners are not told the same
    // progress at every poll.
    if (ratio == std::exchange(progress_, ratio)) return;
    preloader_->setProgress(std::lerp(Progress::ASSETS, Progress::DOWNLOADS, ratio));
    announce(*this, ResourceEvent::PROGRESS);
    if (ratio < 1) return;

    currentHost().polled.remove({this, &ResourceManager::pollDownloads});
    // A listener that calls `load` here only queues its links, as this pass still heads `passes_`.
    announce(*this, ResourceEvent::LOADED);
    for (const Ref<ResourceLink>& link : passes_.front())
        enqueuePack(*link);
    preloader_->show();
    preloader_->setProgress(Progress::DOWNLOADS);
    assets_->loadQueue({this, &ResourceManager::onAssetProgress});
}

void ResourceManager::enqueuePack(const ResourceLink& link) {
    const std::string packName = getName(link.link);
    const auto slot =
        std::find_if(downloads_.begin(), downloads_.end(), [&](const Slot& each) { return each.name == packName; });
    // The second of two links of one name finds the slot taken.
    if (slot == downloads_.end()) return;
    // The download leaves its slot before anything can fail, so a bad pack does not stay behind
    // for the next pass. Its bytes are freed when this method returns, before the next pack is
    // opened.
    const std::unique_ptr<host::Download> taken = std::move(slot->download);
    downloads_.erase(slot);
    try {
        if (!taken->error.empty()) throw Error(taken->error);
        // The map yields the entries by name, not in the order of the zip, and the pixel room is
        // given out in that order. A damaged pack throws before its first entry is queued.
        for (auto& [name, bytes] : openResourcePack(taken->bytes, unpackRoom_)) {
            if (!takePixelRoom(bytes)) {
                Log::warning("the picture " + name + " of the resource pack " + packName +
                             " is skipped: the pictures of one pass come to more than " + sizeText(passPixelBytes));
                continue;
            }
            // A scale that is zero, negative or NaN falls back to 1.
            assets_->enqueueWithName(AssetSource::bytes(std::move(bytes)), name, {link.scale > 0 ? link.scale : 1});
        }
    } catch (const Error& error) {
        Log::warning("the resource pack " + packName + " is skipped: " + error.what());
    }
}

// A picture whose size cannot be read takes no room: the asset store refuses it by itself.
bool ResourceManager::takePixelRoom(std::string_view bytes) {
    if (!stage::render::Bitmap::isPicture(bytes) || bytes.size() < stage::render::Bitmap::HEADER_BYTES) return true;
    std::size_t pixels = 0;
    try {
        const stage::render::PixelSize size = stage::render::Bitmap::measure(bytes);
        pixels = std::size_t(size.width) * std::size_t(size.height) * sizeof(stage::render::Pixel);
    } catch (const Error&) {
        return true;
    }
    // With pixels of four bytes, a picture of 2048 by 2048 takes 16 MiB. One that is too large
    // takes nothing, so a smaller one after it may still fit.
    if (pixels > pixelRoom_) return false;
    pixelRoom_ -= pixels;
    return true;
}

void ResourceManager::onAssetProgress(double ratio) {
    preloader_->setProgress(std::lerp(Progress::DOWNLOADS, Progress::PACKS, ratio));
    if (ratio < 1) return;
    passes_.pop_front();
    // Both are read before the listeners run. When no pass waits, a listener that calls `load`
    // finds `passes_` empty and so begins its pass at once; asking `passes_` only afterwards would
    // begin that pass a second time.
    const bool isLaterPass = std::exchange(isComplete_, true), anotherWaits = !passes_.empty();
    guarded([&] { announce(*this, ResourceEvent::COMPLETE); });
    guarded([&] { announce(*dispatcher_, ResourceEvent::COMPLETE); });
    // The start-up commands close the view after the first pass only: a pass that a packet starts during play would
    // leave it over the game until the next connection.
    if (anotherWaits)
        beginPass();
    else if (isLaterPass && passes_.empty())
        preloader_->close();
}

// The data is this manager even when the event goes to the bus, so listeners there can ask it for
// its state.
void ResourceManager::announce(IDispatcher& dispatcher, std::string_view type) {
    dispatcher.dispatchEventAs<ResourceEvent>(type, false, this);
}

void ResourceExtension::extend(IContext& context) {
    context.install<ResourceManager, LocalDataLoaderManager>();
}

}
