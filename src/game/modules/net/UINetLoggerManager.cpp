/*
 * Puts the traffic viewer on the native stage and takes it off again. The viewer is built once;
 * opened_ tells whether it is wanted, loading_ whether its making has begun, and ready_ whether
 * root_ can be shown.
 */
#include "game/modules/net/UINetLoggerManager.h"

#include "game/modules/logs/Logger.h"
#include "net/log/NetLogViewer.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game::modules {

void UINetLoggerManager::describe(Describe<UINetLoggerManager>& type) {
    type.constructor<NativeStage&>().inject("logger", &UINetLoggerManager::logger_);
}

UINetLoggerManager::UINetLoggerManager(NativeStage& nativeStage) : nativeStage_(nativeStage) {}

void UINetLoggerManager::open() {
    if (opened_) return;
    opened_ = true;
    setGameTakesTouches(false);
    if (ready_) return nativeStage_->insert(root_);
    if (std::exchange(loading_, true)) return;
    load();
}

void UINetLoggerManager::load() {
    try {
        onLoaded(make<::net::log::UILog>());
    } catch (const std::exception& error) {
        logger_->error(error.what());
    }
}

void UINetLoggerManager::onLoaded(const Ref<DisplayObject>& root) {
    root_ = root;
    ready_ = true;
    // A viewer that is no longer wanted is only kept, and the next opening inserts it.
    if (opened_) nativeStage_->insert(root_);
}

void UINetLoggerManager::close() {
    if (!opened_) return;
    opened_ = false;
    setGameTakesTouches(true);
    // The reference in root_ remains, so the next opening shows the same object.
    if (ready_) root_->cutFromParent();
}

void UINetLoggerManager::setGameTakesTouches(bool takes) const {
    nativeStage_->engine().stage().setTouchable(takes);
}

}
