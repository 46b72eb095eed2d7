/*
 * Shows the preloader, then loads the asset queue and turns its progress into a position on the
 * preloader's bar. When the asset list is still loading, the queue waits for it. The end of the
 * queue is announced on the dispatcher as AssetEvent::LOADED, which CommandConfiguration maps to
 * the next start-up commands.
 */
#include "game/commands/GpuCommands.h"

#include "game/configurations/AssetsConfiguration.h"
#include "game/modules/assets/AssetsManager.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/modules/resources/LocalDataLoaderManager.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::commands {

void GpuContextCommand::describe(Describe<GpuContextCommand>& type) {
    type.base<ICommand>()
        .inject("dispatcher", &GpuContextCommand::dispatcher_)
        .inject("assets", &GpuContextCommand::assets_)
        .inject("preloader", &GpuContextCommand::preloader_)
        .inject("sounds", &GpuContextCommand::sounds_)
        .inject("logger", &GpuContextCommand::logger_)
        .inject("assetList", &GpuContextCommand::assetList_)
        .inject("assetsConfiguration", &GpuContextCommand::assetsConfiguration_);
}

void GpuContextCommand::execute() {
    preloader_->show();
    preloader_->setProgress(Progress::PACKAGE);
    sounds_->fx().play(Sounds::SOUND_START_GAME);

    // The command goes back to its pool, so what outlives this call takes its own references.
    const auto onProgress = [logger = logger_, preloader = preloader_, bus = dispatcher_](double ratio) {
        logger->note("PROGRESS / " + toText(ratio));
        // Fits the queue's own 0 to 1 into its share of the bar: 0 gives PACKAGE, 0.5 the point
        // halfway, and 1 gives ASSETS.
        preloader->setProgress(std::lerp(Progress::PACKAGE, Progress::ASSETS, ratio));
        // The announcement hangs on a ratio of exactly 1; a last report of 0.99 would leave the
        // start-up waiting.
        if (ratio == 1) bus->dispatchEventAs<AssetEvent>(AssetEvent::LOADED);
    };
    const auto load = [assets = assets_, configuration = assetsConfiguration_, onProgress] {
        // The configuration is optional here, unlike the assets manager.
        if (configuration) configuration->loadAll();
        assets->loadQueue({assets.get(), onProgress});
    };
    // A list that has already completed is not waited for, since its COMPLETE event has passed;
    // without a list, loading starts at once.
    if (assetList_ && !assetList_->completed())
        assetList_->addEventListener(Event::COMPLETE, {assets_.get(), load});
    else
        load();
}

void GpuInitializeContextCommand::describe(Describe<GpuInitializeContextCommand>& type) {
    type.base<ICommand>();
}

void GpuContextCreatedCommand::describe(Describe<GpuContextCreatedCommand>& type) {
    type.base<ICommand>();
}

}
