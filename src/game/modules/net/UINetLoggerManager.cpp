#include "game/modules/net/UINetLoggerManager.h"

#include "net/log/NetLogViewer.h"
#include "stage/display/Stage.h"

namespace game::modules {

void UINetLoggerManager::describe(Describe<UINetLoggerManager>& type) {
    type.constructor<NativeStage&>();
}

UINetLoggerManager::UINetLoggerManager(NativeStage& nativeStage) : nativeStage_(nativeStage) {}

bool UINetLoggerManager::opened() const {
    return viewer_ && viewer_->stage();
}

void UINetLoggerManager::open() {
    if (opened()) return;
    if (!viewer_) viewer_ = make<::net::log::UILog>();
    nativeStage_->insert(viewer_);
}

void UINetLoggerManager::close() {
    if (viewer_) viewer_->cutFromParent();
}

}
