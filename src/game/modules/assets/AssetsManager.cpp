/*
 * Gives the game one store of loaded assets, seen through several narrower interfaces. Most
 * methods of the manager pass straight to the store; what is added is the choice of paths for
 * mobile and browser, and the forwarding of restored textures to the bus. An asset is described by
 * a provider holding a value or a path with alternatives, which is resolved when it is enqueued.
 * Loading starts only with loadQueue.
 */
#include "game/modules/assets/AssetsManager.h"

#include "game/application/Environment.h"
#include "game/modules/layouts/UIBuilderManager.h"
#include "stage/Engine.h"
#include "stage/assets/AssetStore.h"

namespace game::modules {

void IAssetProvider::describe(Describe<IAssetProvider>& type) {
    type.base<ITextureProvider>();
}

// Slash and backslash both count as separators. "a/" with "/b" drops the second one and gives
// "a/b", "a" with "b" gains a slash, and a single separator on either side is kept as it is. An
// empty file name still leaves a trailing separator: "a" with "" gives "a/".
std::string IAssetProvider::join(std::string base, std::string_view fileName) {
    const bool endsWithOne = StringUtil::endsWith(base, "/") || StringUtil::endsWith(base, "\\");
    const bool beginsWithOne = StringUtil::startsWith(fileName, "/") || StringUtil::startsWith(fileName, "\\");
    if (endsWithOne && beginsWithOne) return base + StringUtil::removeLeftChars(fileName, 1);
    if (!endsWithOne && !beginsWithOne) base += '/';
    return base.append(fileName);
}

AssetPath& AssetPath::addPath(std::string path, std::function<bool()> validation, int priority) {
    // The map sorts by descending priority and keeps equal priorities in the order they were
    // added, so among equals the earliest valid path wins.
    alternatives_.emplace(priority, std::pair(std::move(path), std::move(validation)));
    return *this;
}

// The validations run again on each call, so the answer can change with the conditions they test.
// With valid paths at priorities 0 and 5, the one at 5 is returned and the other is not asked. The
// reference points into this object and must not outlive it.
const std::string& AssetPath::path() const {
    for (const auto& [priority, alternative] : alternatives_)
        if (alternative.second()) return alternative.first;
    return defaultPath_;
}

AssetProvider& AssetProvider::setValue(AssetSource value) {
    value_ = std::move(value);
    return *this;
}

AssetProvider& AssetProvider::setPath(AssetPath path) {
    path_ = std::move(path);
    return *this;
}

// A value wins over a path when both are set. The path's alternatives are weighed here and not in
// setPath, so conditions may still change until the asset is enqueued.
AssetSource AssetProvider::getValue() const {
    if (!value_ && !path_) throw IllegalOperationError("the asset provider has neither a value nor a path");
    return value_ ? *value_ : AssetSource::at(path_->path());
}

void IAssetsManager::describe(Describe<IAssetsManager>& type) {
    type.base<ITextureProvider>();
}

void AssetsManager::describe(Describe<AssetsManager>& type) {
    type.base<EventDispatcher, IAssetsManager, IAssetProvider>()
        .inject("bus", &AssetsManager::bus_)
        .inject("configuration", &AssetsManager::configuration_);
}

AssetsManager::AssetsManager() : store_(make<stage::AssetStore>(Engine::current())) {
    store_->setVerbose(Environment::isDebugger());
    // bus_ is injected and not a constructor argument, so it is not there yet at this point. The
    // handler therefore reads it through this when the event arrives.
    store_->addEventListener(stage::AssetStore::TEXTURES_RESTORED,
                             {this, [this](stage::Event& event) { bus_->dispatchEventWith(event.type()); }});
}

std::string AssetsManager::enqueueWithName(AssetSource asset, std::string name, TextureOptions options) {
    return store_->enqueue(std::move(asset), std::move(name), options);
}

void AssetsManager::loadQueue(Listener<double> onProgress) {
    store_->loadQueue(std::move(onProgress));
}

bool AssetsManager::isLoading() const {
    return store_->isLoading();
}

Ref<stage::TextureAtlas> AssetsManager::getTextureAtlas(std::string_view name) const {
    return store_->getTextureAtlas(name);
}

void AssetsManager::addTextureAtlas(const std::string& name, Ref<stage::TextureAtlas> atlas) {
    store_->addTextureAtlas(name, std::move(atlas));
}

void AssetsManager::addTexture(const std::string& name, Ref<Texture> texture) {
    store_->addTexture(name, std::move(texture));
}

void AssetsManager::prefetch(const Texture& texture) const {
    store_->prefetch(texture);
}

Ref<Texture> AssetsManager::getTexture(std::string_view name) const {
    return store_->getTexture(name);
}

std::vector<Ref<Texture>> AssetsManager::getTextures(std::string_view prefix) const {
    return store_->getTextures(prefix);
}

std::vector<std::string> AssetsManager::getTextureNames(std::string_view prefix) const {
    return store_->getTextureNames(prefix);
}

std::vector<std::string>& AssetsManager::getTextureNames(std::string_view prefix,
                                                         std::vector<std::string>& result) const {
    // The names are moved out of a temporary list, and what result already held stays in front of
    // them.
    for (std::string& name : getTextureNames(prefix))
        result.push_back(std::move(name));
    return result;
}

Value AssetsManager::getObject(std::string_view name) const {
    return store_->getObject(name);
}

Ref<stage::XmlDocument> AssetsManager::getXml(std::string_view name) const {
    return store_->getXml(name);
}

Ref<stage::sound::Sound> AssetsManager::getSound(std::string_view name) const {
    return store_->getSound(name);
}

Ref<stage::ByteBuffer> AssetsManager::getByteArray(std::string_view name) const {
    return store_->getByteArray(name);
}

std::string AssetsManager::assetsPath() const {
    // Only the browser branch reads the injected configuration; the mobile paths are static.
    return Environment::isMobile() ? Configuration::mobileAssetsPath : configuration_->browserAssetsPath;
}

std::string AssetsManager::soundsPath() const {
    return Environment::isMobile() ? Configuration::mobileSoundsPath : configuration_->browserSoundsPath;
}

void TextureProvider::describe(Describe<TextureProvider>& type) {
    type.base<ITextureProvider>();
}

void AssetBuilderMediator::describe(Describe<AssetBuilderMediator>& type) {
    type.base<IAssetSource>();
}

// Both manager links share this one instance, so whatever is loaded through IAssetsManager can be
// read through IAssetProvider. The texture provider and the mediator wrap the same object but hold
// it weakly, and so do not keep it alive.
void AssetExtension::extend(IContext& context) {
    const auto assets = make<AssetsManager>();
    context.install(make<Link>(assets, &classOf<IAssetsManager>(), "assetManager"),
                    make<Link>(assets, &classOf<IAssetProvider>(), "assetProvider"),
                    make<Link>(make<TextureProvider>(*assets), &classOf<ITextureProvider>(), "textureProvider"),
                    make<Link>(make<AssetBuilderMediator>(*assets), &classOf<stage::IAssetSource>(), "assetMediator"),
                    link<UIBuilderManager, IUIBuilderFactory>("layoutBuilder"),
                    link<LayoutProvider, ILayoutProvider>("layoutProvider"));
}

}
