#pragma once

#include "game/Prelude.h"

namespace game::modules {
class IAssetsManager;
class ILogger;
class LocalDataLoaderManager;
class PreloaderManager;
class SoundManager;
}

namespace game::configurations {
class AssetsConfiguration;
}

namespace game::commands {

/// Loads the asset queue once there is something to draw on, and then dispatches `AssetEvent` "loaded".
class GpuContextCommand : public ICommand {
public:
    static void describe(Describe<GpuContextCommand>& type);

    void execute() override;

private:
    Weak<IDispatcher> dispatcher_;
    Weak<IAssetsManager> assets_;
    Weak<PreloaderManager> preloader_;
    Weak<SoundManager> sounds_;
    Weak<ILogger> logger_;
    Weak<LocalDataLoaderManager> assetList_;
    Weak<configurations::AssetsConfiguration> assetsConfiguration_;
};

/// For work on the first drawing context; there is none.
struct GpuInitializeContextCommand : ICommand {
    static void describe(Describe<GpuInitializeContextCommand>& type);

    void execute() override {}
};

/// For work on every drawing context; textures come back by themselves.
struct GpuContextCreatedCommand : ICommand {
    static void describe(Describe<GpuContextCreatedCommand>& type);

    void execute() override {}
};

}
