/*
 * Reads a chain of embedded XML lists and queues the files that they name with the assets manager.
 * Each list is read in a delayed call, which then asks for the next one; a list may add others to
 * the end while the chain runs. When none is left, the files are queued together and completion is
 * dispatched.
 */
#include "game/modules/resources/LocalDataLoaderManager.h"

#include "embeds/EmbeddedFile.h"
#include "game/modules/logs/Logger.h"
#include "stage/Engine.h"
#include "stage/animation/Juggler.h"
#include "stage/assets/XmlDocument.h"

namespace game::modules {

void LocalDataLoaderManager::describe(Describe<LocalDataLoaderManager>& type) {
    type.base<EventDispatcher>().constructor<IAssetsManager&, ILogger&>();
}

LocalDataLoaderManager::LocalDataLoaderManager(IAssetsManager& assets, ILogger& logger)
    : assets_(assets), logger_(logger) {
    // While a list is waiting, the delayed call leaves the creator time to add its listener for
    // completion.
    loadNext();
}

void LocalDataLoaderManager::loadNext() {
    if (next_ == lists_.size()) return finish();
    logger_->note("debug file load: " + lists_[next_]);
    // The text arrives in a later frame, as from any loader.
    stage::mainClock().delayCall(0, {this, &LocalDataLoaderManager::arrive});
}

void LocalDataLoaderManager::arrive() {
    // Copied, because reading may grow lists_ and move its strings. The index moves on first, so a
    // list that fails is passed over.
    const std::string path = lists_[next_++];
    try {
        readList(path);
    } catch (const Error& error) {
        logger_->note("debug file ioError: " + path + ", " + error.what());
    }
    loadNext();
}

void LocalDataLoaderManager::readList(const std::string& path) {
    const std::string text = EmbeddedFile{path.c_str()}.read();
    logger_->note("debug file loaded: " + path);
    const stage::XmlDocument list(text);
    std::vector<std::string> named;
    for (const pugi::xml_node& entry : list.root().children()) {
        if (StringUtil::isEmpty(entry.child_value())) continue;
        const std::string kind = entry.name(), content = StringUtil::trim(entry.child_value());
        if (kind == "file") {
            // The whole text is the number: "2,5" is none, and so scale 1.
            const double scale = toNumber(entry.attribute("scale").value());
            // The match is exact: "True", "1" and a missing attribute all mean no repeat.
            const bool repeat = std::string_view(entry.attribute("repeat").value()) == "true";
            // A scale of "0.5" is kept, while "0" and "-2" fail the test and become 1.
            files_.push_back({content, {scale > 0 ? scale : 1, repeat}});
        } else if (kind == "data") {
            named.push_back(content);
        }
    }
    // Every file of a list comes before the lists that it names; a list already named is not read again.
    for (std::string& other : named)
        if (std::find(lists_.begin(), lists_.end(), other) == lists_.end()) lists_.push_back(std::move(other));
}

void LocalDataLoaderManager::finish() {
    for (const auto& [path, options] : files_)
        assets_->enqueueWithName(AssetSource::at(path), {}, options);
    // Set before the event, so that the state already holds when the listeners run.
    completed_ = true;
    dispatchEventWith(Event::COMPLETE);
    // Completion comes once, so the listeners are let go after it.
    removeEventListeners();
}

}
