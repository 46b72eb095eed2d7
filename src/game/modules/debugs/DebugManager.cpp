/*
 * Opens the debug start window and can log what lies under the mouse. The window waits for the
 * view context, so openStartWindow() may be called before that is initialized. The extension
 * installs the manager in any case, and the local data loader just under a debugger in a
 * stand-alone build.
 */
#include "game/modules/debugs/DebugManager.h"

#include "game/application/Environment.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/resources/LocalDataLoaderManager.h"
#include "game/view/ViewContext.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"

namespace game::modules {

void DebugManager::describe(Describe<DebugManager>& type) {
    type.inject("configuration", &DebugManager::configuration_)
        .inject("stage", &DebugManager::stage_)
        .inject("windows", &DebugManager::windows_)
        .inject("viewContext", &DebugManager::viewContext_);
}

bool DebugManager::needOpenDebugWindow() const {
    // A mobile device passes only with isMobileEmulation on; running in a page, or openStartWindow
    // being off, refuses on any device.
    return (!Environment::isMobile() || configuration_->isMobileEmulation) && !Environment::isInPage() &&
           configuration_->openStartWindow;
}

void DebugManager::openStartWindow() {
    if (viewContext_->initialized()) return showStartWindow();
    viewContext_->addEventListener(ViewContextEvent::INITIALIZED, {this, &DebugManager::showStartWindow});
}

void DebugManager::showStartWindow() {
    windows_->open(WindowId::START_DEBUG);
}

void DebugManager::toggleLogAtMouse() {
    stage_->addEventListener(TouchEvent::TOUCH, {this, &DebugManager::logAtMouse});
}

void DebugManager::logAtMouse(TouchEvent& event) {
    const Touch* hover = event.getTouch(*stage_, TouchPhase::Hover);
    int depth = 0;
    // Walks from the object under the mouse up through its parents, one more space per step, so
    // the innermost object has no indent. Without a hover the loop does not run at all.
    for (const DisplayObject* object = hover ? hover->target() : nullptr; object; object = object->parent(), ++depth)
        Log::plain(StringUtil::duplicateText(" ", depth) +
                   StringUtil::format("{0}, sX:{1}, sY:{2}, x:{3}, y:{4}", object->toString() + ":" + object->name(),
                                      object->scaleX(), object->scaleY(), object->x(), object->y()));
}

void DebugExtensions::extend(IContext& context) {
    context.install<DebugManager>();
    if (Environment::isDebugger() && Environment::isStandAlone()) context.install<LocalDataLoaderManager>();
}

}
