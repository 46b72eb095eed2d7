#pragma once

#include "game/modules/assets/AssetsManager.h"

namespace game::modules {

class ILogger;

/// Reads "data.xml", and the lists that it names, one a frame from when it is made, breadth first. Then it enqueues
/// their files and dispatches "complete", once. A list that cannot be read is skipped.
class LocalDataLoaderManager : public EventDispatcher {
public:
    static void describe(Describe<LocalDataLoaderManager>& type);

    LocalDataLoaderManager(IAssetsManager& assets, ILogger& logger);

    bool completed() const { return completed_; }

private:
    struct File {
        std::string path;
        stage::assets::TextureOptions options;
    };

    void loadNext();
    void arrive();
    void readList(const std::string& path);
    void finish();

    Weak<IAssetsManager> assets_;
    Weak<ILogger> logger_;
    /// Every list that was named, each once.
    std::vector<std::string> lists_{"data.xml"};
    std::size_t next_ = 0;
    /// In the order found.
    std::vector<File> files_;
    bool completed_ = false;
};

}
