#pragma once

#include "game/configurations/Configuration.h"

namespace game::modules {
class ISocketConnection;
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

    Weak<Configuration> configuration_;
    Weak<ISocketConnection> connection_;
    Weak<IDispatcher> dispatcher_;
};

}
