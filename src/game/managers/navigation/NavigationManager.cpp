/*
 * Turns the device's Back key into one step back. The key handler consumes the key and calls
 * `navigate`, which acts on the first thing open, in the order net logger, console, pop-up,
 * window, and offers the exit window when none is.
 */
#include "game/managers/navigation/NavigationManager.h"

#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/net/UINetLoggerManager.h"
#include "game/view/ViewContext.h"
#include "game/view/windows/WindowMediator.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"

namespace game::managers {

void NavigationManager::describe(Describe<NavigationManager>& type) {
    type.constructor<NativeStage&, WindowsManager&, ViewContext&, UINetLoggerManager&, ConsoleManager&>();
}

NavigationManager::NavigationManager(NativeStage& nativeStage, WindowsManager& windowsManager, ViewContext& viewContext,
                                     UINetLoggerManager& uiNetLoggerManager, ConsoleManager& consoleManager)
    : nativeStage_(nativeStage), windows_(windowsManager), viewContext_(viewContext), netLogger_(uiNetLoggerManager),
      console_(consoleManager) {
    nativeStage.addEventListener(stage::KeyboardEvent::KEY_DOWN, {this, &NavigationManager::onKeyDown});
}

void NavigationManager::navigate() {
    if (netLogger_->opened()) return netLogger_->close();
    if (console_->opened()) return console_->close();
    // Pop-ups are asked before windows. The top one gets `onBackKey` and decides for itself what
    // Back does, so nothing is closed here directly.
    for (const WindowType* layer : {&WindowType::POPUP, &WindowType::WINDOWS})
        if (const WindowId* top = windows_->getCurrentId(*layer)) return windows_->getWindow(*top)->onBackKey();
    windows_->open(WindowId::EXIT);
}

void NavigationManager::onKeyDown(stage::KeyboardEvent& event) {
    if (event.keyCode() != host::key::BACK) return;
    // The key is consumed before the check on the views, so a press during start-up does nothing
    // here and also triggers no default action.
    event.preventDefault();
    event.stopImmediatePropagation();
    if (viewContext_->initialized()) navigate();
}

}
