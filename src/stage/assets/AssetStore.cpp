/*
 * Loads queued assets over a number of frames and keeps them by kind and name. `enqueue` gathers
 * items, `loadQueue` turns the queue into a `Load`, and `onFrame` works on the oldest load only:
 * it begins some items, polls the downloads and reports progress. `store` sorts each item mainly
 * by its bytes. Atlas and font descriptions wait in the load until `finish`, when the textures
 * they refer to have had their turn.
 */
#include "stage/assets/AssetStore.h"

#include "base/Json.h"
#include "base/Log.h"
#include "common/system/text/StringUtil.h"
#include "host/Files.h"
#include "host/Host.h"
#include "host/Network.h"
#include "host/Workers.h"
#include "stage/Describing.h"
#include "stage/Engine.h"
#include "stage/assets/XmlDocument.h"
#include "stage/render/Page.h"
#include "stage/sound/Sound.h"
#include "stage/text/BitmapFont.h"
#include "stage/text/FontLibrary.h"

namespace stage::assets {
namespace {

/// Both the most that are begun in a frame, and the most that are under way.
constexpr size_t AT_A_TIME = 10;

// A missing name gives an empty value, such as a null `Ref`, and adds nothing to the map.
template <class Map>
typename Map::mapped_type lookUp(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? typename Map::mapped_type() : found->second;
}

void reportFailure(const std::string& file, const std::string& reason) {
    Log::error("Cannot load " + file + ": " + reason);
}

template <class Step>
void reportingErrors(const std::string& file, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        reportFailure(file, error.what());
    }
}

// Accepts an ID3 tag, or a frame header whose first eleven bits are set: FF FB passes, since FB &
// E0 is E0.
bool isMp3(std::string_view bytes) {
    return bytes.starts_with("ID3") || (bytes.size() > 1 && bytes[0] == '\xFF' && (bytes[1] & 0xE0) == 0xE0);
}

/// Without a byte order mark and leading white space.
std::string_view textIn(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // When nothing but white space is left, the search gives npos, and taking the smaller size
    // makes the result empty.
    return bytes.substr(std::min(bytes.size(), bytes.find_first_not_of(" \t\r\n")));
}

/// Holds copies and no objects, so a worker may call it.
std::function<std::string(size_t limit)> readerOf(const AssetSource& source, const host::Files& files) {
    if (source.content) return [content = source.content](size_t limit) { return content->substr(0, limit); };
    return [files, path = source.path](size_t limit) { return files.read(path, limit); };
}

}

// The work of one `loadQueue` call. `done` never passes `begun`, nor `begun` the number of items;
// `reported` is the value of `done` at the last progress check.
struct AssetStore::Load final : Object {
    struct Description {
        std::string file;
        Ref<XmlDocument> document;
    };

    std::vector<Item> items;
    std::vector<std::pair<Item, std::unique_ptr<host::Download>>> downloads;
    Listener<double> onProgress;
    size_t begun = 0;
    size_t done = 0;
    size_t reported = 0;
    std::vector<Description> atlases, fonts;
};

void AssetStore::describe(Describe<AssetStore>& type) {
    type.base<EventDispatcher, IAssetSource>();
}

AssetStore::AssetStore(Engine& engine) : engine_(engine) {
    engine.host().frame.add({this, &AssetStore::onFrame});
    engine.addEventListener(Engine::CONTEXT_CREATED, {this, &AssetStore::onContextCreated});
}

AssetStore::~AssetStore() = default;

// `img/card%20back.png?v=2` becomes `card back`. The query is cut first, so that a slash inside it
// is not taken for a folder. Without a slash, npos + 1 wraps to 0 and nothing is cut from the
// front.
std::string AssetStore::nameOf(std::string_view path) {
    std::string name = common::system::text::StringUtil::replace(path, "%20", " ");
    name.erase(std::min(name.find('?'), name.size()));
    name.erase(0, name.find_last_of("/\\") + 1);
    // An extension is a word of letters, digits, "_" and "-", and a name that is only one stays whole.
    const auto isExtension = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    const size_t dot = name.rfind('.');
    if (dot != name.npos && dot > 0 && dot + 1 < name.size() &&
        std::all_of(name.begin() + std::ptrdiff_t(dot) + 1, name.end(), isExtension))
        name.erase(dot);
    return name;
}

std::string AssetStore::enqueue(AssetSource source, std::string name, TextureOptions options) {
    if (name.empty()) name = nameOf(source.path);
    queue_.push_back({std::move(source), name, options});
    return name;
}

void AssetStore::loadQueue(Listener<double> onProgress) {
    // If the queue is empty while a load is under way, an empty load is still added, so that its
    // callback comes after the earlier loads are finished.
    if (queue_.empty() && !isLoading()) return onProgress(1);
    const auto load = make<Load>();
    load->items = std::exchange(queue_, {});
    load->onProgress = std::move(onProgress);
    loads_.push_back(load);
}

void AssetStore::onFrame() {
    if (!isLoading()) return;
    // Holds the load while `finish` takes it off the list and calls back.
    const Ref<Load> load = loads_.front();
    const size_t total = load->items.size();
    // The limit is fixed before the loop, because items that settle at once raise `done` while it
    // runs. With 10 items begun and 4 of them done, the limit is 14 and four more begin.
    for (const size_t limit = std::min(total, load->done + AT_A_TIME); load->begun < limit;)
        begin(*load, std::move(load->items[load->begun++]));
    pollDownloads(*load);

    if (load->done == total) return finish(*load);
    // Calls back only in frames where `done` has moved. The closing 1 comes from `finish`, which
    // has already returned above.
    if (std::exchange(load->reported, load->done) != load->done)
        load->onProgress(static_cast<double>(load->done) / static_cast<double>(total));
}

void AssetStore::begin(Load& load, Item item) {
    if (verbose_) Log::debug("Loading " + item.label());
    // Bytes in memory and local files are stored at once; web addresses wait in `downloads` until
    // a later poll brings their bytes.
    if (item.source.content || !host::isWebAddress(item.source.path)) return settle(load, item);
    load.downloads.push_back({item, engine_->host().network().fetch(item.source.path)});
}

void AssetStore::pollDownloads(Load& load) {
    for (auto& [item, download] : load.downloads) {
        if (!download->poll()) continue;
        if (download->error.empty()) {
            item.source.content = std::make_shared<const std::string>(std::move(download->bytes));
            settle(load, item);
        } else {
            reportFailure(item.label(), download->error);
            ++load.done;
        }
        // Only marks the entry as finished, since erasing it here would upset the loop over the
        // vector.
        download.reset();
    }
    std::erase_if(load.downloads, [](const auto& entry) { return !entry.second; });
}

void AssetStore::settle(Load& load, const Item& item) {
    reportingErrors(item.label(), [&] { store(load, item); });
    // Stands outside the guarded step, so that an item that fails still counts. Otherwise `done`
    // would not reach the total and the load would not end.
    ++load.done;
}

void AssetStore::store(Load& load, const Item& item) {
    const auto read = readerOf(item.source, engine_->host().files());
    // The first bytes are enough to tell a picture and measure it, so its whole content is not
    // read here.
    if (const std::string header = read(Bitmap::HEADER_BYTES); Bitmap::isPicture(header))
        return storePicture(item, header);
    // Without this check, a damaged picture could end up among the byte buffers with no error
    // logged.
    if (item.source.path.ends_with(".tex") || item.source.path.ends_with(".png")) throw Error("not a picture");

    std::string bytes = read(SIZE_MAX);
    const std::string_view text = textIn(bytes);
    if (text.starts_with('<')) {
        const auto document = make<XmlDocument>(text);
        const std::string_view kind = document->root().name();
        // Kept for `finish`, because the texture it names may be a later item or still
        // downloading.
        if (kind == "atlas") return load.atlases.push_back({item.label(), document});
        if (kind == "font") return load.fonts.push_back({item.label(), document});
        documents_[item.name] = document;
    } else if (text.starts_with('{') || text.starts_with('[')) {
        objects_[item.name] = parseJson(text);
    } else if (isMp3(bytes)) {
        // `text` looks into `bytes`, so it must not be used after this move.
        sounds_[item.name] = make<sound::Sound>(item.label(), std::move(bytes));
    } else {
        buffers_[item.name] = make<ByteBuffer>(std::move(bytes));
    }
}

// A page goes to the GPU as one level of 32-bit colour.
static_assert(!TextureOptions::mipMaps && TextureOptions::format == "bgra");

void AssetStore::storePicture(const Item& item, std::string_view header) {
    // Holds its own reader and reads the source anew at each call, so it needs neither the item
    // nor the header once this method has returned.
    const auto decode = [read = readerOf(item.source, engine_->host().files())] {
        return Bitmap::decode(read(SIZE_MAX));
    };
    const auto page = make<Page>(item.label(), Bitmap::measure(header), decode, item.options.repeat);
    addTexture(item.name, make<Texture>(page, item.options.scale > 0 ? item.options.scale : 1, item.name));
}

void AssetStore::finish(Load& load) {
    // Atlases first: a font's page may be one of their regions.
    for (const auto& atlas : load.atlases)
        reportingErrors(atlas.file, [&] { buildAtlas(*atlas.document); });
    for (const auto& font : load.fonts)
        reportingErrors(font.file, [&] { buildFont(*font.document); });
    // Off the list before the last callback, which may go on to queue and load more.
    loads_.pop_front();
    load.onProgress(1);
}

void AssetStore::buildAtlas(const XmlDocument& description) {
    const std::string name = nameOf(description.root().attribute("image").value());
    // Looks among the textures added by themselves, so that another atlas's region of the same
    // name is not taken for the page.
    const Ref<Texture> texture = lookUp(plainTextures_, name);
    if (!texture) throw Error("its texture " + name + " is missing");
    const auto atlas = make<TextureAtlas>(*texture, toValue(description.root()));
    // Comes after the atlas is built, so that a failure leaves the page in place, and before
    // `addTextureAtlas`, where a remaining entry would keep out a region that shares the page's
    // name.
    plainTextures_.erase(name);
    textures_.erase(name);
    addTextureAtlas(name, atlas);
}

void AssetStore::buildFont(const XmlDocument& description) {
    const std::string name = nameOf(description.root().attribute("page").value());
    // Searches regions as well as whole textures, which works because `finish` has built the
    // atlases by now.
    const Ref<Texture> page = getTexture(name);
    if (!page) throw Error("its page " + name + " is missing");
    engine_->fonts().add(name, make<text::BitmapFont>(description.root(), *page));
}

void AssetStore::addTexture(const std::string& name, Ref<Texture> texture) {
    // The entry in `plainTextures_` also keeps a later atlas from replacing this texture with a
    // region of the same name.
    plainTextures_[name] = textures_[name] = std::move(texture);
}

void AssetStore::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    for (const auto& [regionName, region] : atlas->regions())
        if (!plainTextures_.contains(regionName)) textures_[regionName] = region;
    atlases_[name] = std::move(atlas);
}

void AssetStore::prefetch(const Texture& texture) const {
    host::Workers& workers = engine_->host().workers();
    if (workers.isParallel()) texture.page().loadAhead(workers);
}

Ref<Texture> AssetStore::getTexture(std::string_view name) const {
    return lookUp(textures_, name);
}

std::vector<Ref<Texture>> AssetStore::getTextures(std::string_view prefix) const {
    std::vector<Ref<Texture>> textures;
    for (const std::string& name : getTextureNames(prefix))
        textures.push_back(getTexture(name));
    return textures;
}

std::vector<std::string> AssetStore::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names that share a prefix are neighbours in an ordered map, so the walk begins at the first
    // of them and stops at the first that differs. An empty prefix gives every name.
    for (auto entry = textures_.lower_bound(prefix); entry != textures_.end() && entry->first.starts_with(prefix);
         ++entry)
        names.push_back(entry->first);
    return names;
}

Ref<TextureAtlas> AssetStore::getTextureAtlas(std::string_view name) const {
    return lookUp(atlases_, name);
}

Ref<XmlDocument> AssetStore::getXml(std::string_view name) const {
    return lookUp(documents_, name);
}

Value AssetStore::getObject(std::string_view name) const {
    return lookUp(objects_, name);
}

Ref<sound::Sound> AssetStore::getSound(std::string_view name) const {
    return lookUp(sounds_, name);
}

Ref<ByteBuffer> AssetStore::getByteArray(std::string_view name) const {
    return lookUp(buffers_, name);
}

}
