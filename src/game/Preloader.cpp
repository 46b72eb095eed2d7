/*
 * Shows the package's progress and checks on every frame whether the package is whole. Once it is,
 * the main class is made by name and takes this object's place on the native stage.
 */
#include "game/Preloader.h"

#include "common/system/ClassType.h"
#include "game/application/Application.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "stage/display/Stage.h"

namespace game {

static_assert(Preloader::TOTAL == Progress::PACKAGE, "the loading view goes on where the first stage ends");

void Preloader::describe(Describe<Preloader>& type) {
    type.base<LoadingPicture>();
}

void Preloader::setPackageProgress(double ratio) {
    packageWhole_ = ratio >= 1;
    // Scaled to this stage's share: a ratio of 0.5 shows as 0.125.
    showProgress(ratio * TOTAL);
}

void Preloader::enteredStage() {
    LoadingPicture::enteredStage();
    stage()->addEventListener(stage::Event::ENTER_FRAME, {this, &Preloader::onFrame});
    stage()->addEventListener(NativeStage::ACTIVATE, {this, [this] { windowActive_ = true; }});
    stage()->addEventListener(NativeStage::DEACTIVATE, {this, [this] { windowActive_ = false; }});
}

void Preloader::onFrame() {
    Stage* nativeStage = stage();
    if (!packageWhole_ || !nativeStage) return;
    // The stage was fetched beforehand, because a detached object no longer has one.
    cutFromParent();
    const Ref<Application> main =
        common::system::ClassType::getDefinitionByName(MAIN_CLASS).construct({}).as<Application>();
    // Set before the insertion, which is what starts the main program's context.
    main->settings = settings_;
    nativeStage->insert(main);
    // The main program was not yet there to hear it.
    if (windowActive_) nativeStage->dispatchEventWith(NativeStage::ACTIVATE);
}

}
