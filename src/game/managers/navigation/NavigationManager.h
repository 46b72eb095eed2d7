#pragma once

#include "game/Prelude.h"

namespace game::modules {
class ConsoleManager;
class UINetLoggerManager;
}
namespace game::view {
class ViewContext;
}

namespace game::managers {

class WindowsManager;

/// The device's Back key. It steps back through overlays and windows, never through screens.
class NavigationManager : public Object {
public:
    static void describe(Describe<NavigationManager>& type);

    NavigationManager(NativeStage& nativeStage, WindowsManager& windowsManager, ViewContext& viewContext,
                      UINetLoggerManager& uiNetLoggerManager, ConsoleManager& consoleManager);

    /// With nothing left to close, it asks whether to leave the game.
    void navigate();

private:
    void onKeyDown(stage::KeyboardEvent& event);

    Weak<NativeStage> nativeStage_;
    Weak<WindowsManager> windows_;
    Weak<ViewContext> viewContext_;
    Weak<UINetLoggerManager> netLogger_;
    Weak<ConsoleManager> console_;
};

struct NavigationExtension : ExtensionOf<NavigationExtension> {
    void extend(IContext& context) override { context.install<NavigationManager>(); }
};

}
