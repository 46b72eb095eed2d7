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
/// "close" on the bus. Until the link is back, the pop-up is asked for again whenever the pop-up layer has emptied
/// without it: a pop-up that closes drops the request waiting behind it, and nothing else would let the player
/// reconnect.
class ConnectionConfiguration : public IConfigurable {
public:
    static void describe(Describe<ConnectionConfiguration>& type);

    void config(IContext& context) override;

private:
    void onLost();
    void openPopUp();
    void onWindowClosed();
    void keepPopUp();

    Weak<Configuration> configuration_;
    Weak<ISocketConnection> connection_;
    Weak<IDispatcher> dispatcher_;
    Weak<WindowsManager> windows_;
    Weak<ViewContext> viewContext_;
    Weak<PreloaderManager> preloader_;
    Weak<ILayers> layers_;
    Weak<Juggler> juggler_;
    /// From a loss of the link to its next "connect".
    bool lost_ = false;
};

}
