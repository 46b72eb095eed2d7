#pragma once

#include "game/modules/assets/AssetsManager.h"

namespace game::modules {

class ILogger;

/// Reads "data.xml", and the lists that it names, in the frame after it is made. It enqueues their files and then
/// dispatches "complete", once. A list that cannot be read is skipped.
class LocalDataLoaderManager : public EventDispatcher {
public:
    static void describe(Describe<LocalDataLoaderManager>& type);

    LocalDataLoaderManager(IAssetsManager& assets, ILogger& logger);

    bool completed() const { return completed_; }

private:
    void readLists();
    void readList(const std::string& path);

    Weak<IAssetsManager> assets_;
    Weak<ILogger> logger_;
    /// Every list that was named, each once.
    std::vector<std::string> lists_{"data.xml"};
    bool completed_ = false;
};

}
