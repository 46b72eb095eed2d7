/*
 * Fills the root context with what the game is made of, from the application and the native stage
 * to the game's extensions and configurations. The constructor only installs; `GameInitialization`
 * calls `initialize()` once it has returned.
 */
#include "game/GameContext.h"

#include "game/application/Application.h"
#include "game/configurations/CommandConfiguration.h"
#include "game/configurations/Configuration.h"
#include "game/configurations/StageConfigurations.h"
#include "game/extensions/GameExtensions.h"
#include "game/extensions/GpuStageExtension.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"
#include "game/modules/storage/StorageManager.h"
#include "game/view/layers/GpuLayers.h"
#include "game/view/preloader/PreloaderView.h"
#include "integration/SocialExtension.h"
#include "stage/display/Stage.h"

namespace game {

void GameContext::describe(Describe<GameContext>& type) {
    type.base<MVCContext>();
}

GameContext::GameContext(GameApplication& root, NativeStage& nativeStage) {
    // The same object is installed under two types, so it can be asked for as the general
    // `Application`, here also by name, or as `GameApplication`. Both links are borrowed, since
    // the context does not own its root.
    install(Link::borrowed(root, &classOf<Application>(), "application"));
    install(Link::borrowed(root, &classOf<GameApplication>()));
    // Borrowed as well: a context that held an owning reference to itself would never be released.
    install(Link::borrowed(*this, &classOf<GameContext>(), "gameContext"));
    install(Link::borrowed(nativeStage, &classOf<NativeStage>(), "nativeStage"));
    install(make<PreloaderManager>(nativeStage, make<PreloaderView>()));
    install<Configuration>();
    install<StageConfiguration>();
    install<StorageManager>();
    install<ApplicationExtension>();
    install(make<GpuStageExtension>(nativeStage, classOf<RootSprite>()));
    // Users ask for `ILayers` and need not know `GpuLayers`.
    install(link<GpuLayers, ILayers>("layers"));
    install(make<GpuStageConfiguration>());
    install(make<OrientationConfiguration>());
    install(make<FullscreenExtension>(nativeStage));
    install(make<CommandConfiguration>());
    install(make<GameExtensions>());
    install(make<GameManagersExtensions>());
    install(make<GameRecordsExtensions>());
    install(make<GameConfigurations>());
    install(make<integration::AdMediationExtension>());
}

}
