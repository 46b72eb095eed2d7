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
    stage::mainClock().delayCall(0, {this, &LocalDataLoaderManager::readLists});
}

void LocalDataLoaderManager::readLists() {
    for (std::size_t next = 0; next < lists_.size(); ++next) {
        const std::string path = lists_[next];
        logger_->note("debug file load: " + path);
        try {
            readList(path);
        } catch (const Error& error) {
            logger_->note("debug file ioError: " + path + ", " + error.what());
        }
    }
    completed_ = true;
    dispatchEventWith(Event::COMPLETE);
    removeEventListeners();
}

void LocalDataLoaderManager::readList(const std::string& path) {
    const stage::XmlDocument list(EmbeddedFile{path.c_str()}.read());
    logger_->note("debug file loaded: " + path);
    for (const pugi::xml_node& entry : list.root().children()) {
        const std::string kind = entry.name(), named = StringUtil::trim(entry.child_value());
        if (named.empty()) continue;
        if (kind == "file") {
            // The whole text is the number: "2,5" is none, and so scale 1.
            const double scale = toNumber(entry.attribute("scale").value());
            const bool repeat = std::string_view(entry.attribute("repeat").value()) == "true";
            assets_->enqueueWithName(AssetSource::at(named), {}, {scale > 0 ? scale : 1, repeat});
        } else if (kind == "data" && std::find(lists_.begin(), lists_.end(), named) == lists_.end()) {
            lists_.push_back(named);
        }
    }
}

}
