/*
 * Decides when the device may go to sleep, from activation, the preloader's opening and closing,
 * touches and the frame tick. Activation and locking ask for keep-awake, while only the frame
 * handler gives normal mode back.
 */
#include "game/modules/applications/IdleManager.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"

namespace game::modules {

namespace {

constexpr double IDLE_MILLISECONDS = 30000;

}

void IdleManager::describe(Describe<IdleManager>& type) {
    type.constructor<Stage&, GameApplication&, PreloaderManager&>();
}

IdleManager::IdleManager(Stage& stage, GameApplication& gameApp, PreloaderManager& preloaderManager)
    : application_(gameApp) {
    gameApp.addEventListener(NativeStage::ACTIVATE, {this, &IdleManager::keepAwake});
    stage.addEventListener(stage::Event::ENTER_FRAME, {this, &IdleManager::onFrame});
    stage.addEventListener(TouchEvent::TOUCH, {this, &IdleManager::onTouch});
    // A preloader that is already open has sent its OPEN event, so the first state is read
    // directly.
    setLock(preloaderManager.opened());
    preloaderManager.addEventListener(Event::OPEN, {this, [this] { setLock(true); }});
    preloaderManager.addEventListener(Event::CLOSE, {this, [this] { setLock(false); }});
}

// Releasing the lock restores nothing by itself; the next frames decide from the last touch.
void IdleManager::setLock(bool lock) {
    lock_ = lock;
    if (lock) keepAwake();
}

void IdleManager::onTouch() {
    lastTouch_ = currentHost().clock().now();
}

void IdleManager::onFrame() {
    // The limit is exclusive: after a touch at 10000, a frame at 40000 changes nothing and one at
    // 40001 switches.
    if (application_->active() && !lock_ && currentHost().clock().now() - lastTouch_ > IDLE_MILLISECONDS)
        native_.setSystemIdleMode(NativeApplicationManager::NORMAL);
}

}
