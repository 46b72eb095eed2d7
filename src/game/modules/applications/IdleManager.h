#pragma once

#include "game/modules/applications/ApplicationDescription.h"

namespace game {
class GameApplication;
}

namespace game::modules {

class PreloaderManager;

/// Keeps the screen awake while the game loads, and after each activation until 30 s pass without a touch.
class IdleManager : public Object {
public:
    static void describe(Describe<IdleManager>& type);

    IdleManager(Stage& stage, GameApplication& gameApp, PreloaderManager& preloaderManager);

    bool isKeepAwake() const { return native_.systemIdleMode() == NativeApplicationManager::KEEP_AWAKE; }
    bool lock() const { return lock_; }
    void setLock(bool lock);

private:
    void keepAwake() { native_.setSystemIdleMode(NativeApplicationManager::KEEP_AWAKE); }
    void onTouch();
    void onFrame();

    NativeApplicationManager native_;
    Weak<GameApplication> application_;
    double lastTouch_ = 0;
    bool lock_ = false;
};

}
