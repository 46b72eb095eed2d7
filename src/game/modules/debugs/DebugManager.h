#pragma once

#include "game/configurations/Configuration.h"

namespace game::managers {
class WindowsManager;
}
namespace game::view {
class ViewContext;
}

namespace game::modules {

class DebugManager : public Object {
public:
    static void describe(Describe<DebugManager>& type);

    /// Whether a developer picks the server: so on a computer, outside a page.
    bool needOpenDebugWindow() const;
    void openStartWindow();
    /// From now on, whatever the mouse is over is written to the log, with all its parents.
    void toggleLogAtMouse();

private:
    void showStartWindow();
    void logAtMouse(TouchEvent& event);

    Weak<Configuration> configuration_;
    Weak<Stage> stage_;
    Weak<WindowsManager> windows_;
    Weak<ViewContext> viewContext_;
};

struct DebugExtensions : ExtensionOf<DebugExtensions> {
    void extend(IContext& context) override;
};

}
