#pragma once

#include "game/configurations/Configuration.h"

namespace game::managers {
class WindowsManager;
}
namespace game::modules {
class ISocketConnection;
class PreloaderManager;
}
namespace game::view {
class ILayers;
class ViewContext;
}

namespace game::configurations {

/// Sets the endpoint, and turns every failure or loss of the link into the connection-lost pop-up and a `NetEvent`
/// "close" on the bus.
class ConnectionConfiguration : public IConfigurable {
public:
    static void describe(Describe<ConnectionConfiguration>& type);

    void config(IContext& context) override;

private:
    void onLost();
    void openPopUp();

    Weak<Configuration> configuration_;
    Weak<ISocketConnection> connection_;
    Weak<IDispatcher> dispatcher_;
    Weak<WindowsManager> windows_;
    Weak<ViewContext> viewContext_;
    Weak<PreloaderManager> preloader_;
    Weak<ILayers> layers_;
};

}
