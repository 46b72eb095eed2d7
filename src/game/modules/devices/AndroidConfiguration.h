#pragma once

#include "game/configurations/Configuration.h"
#include "game/modules/applications/ApplicationDescription.h"

namespace host {
class Timer;
}
namespace game::utils {
class FpsUtil;
}

namespace game::modules {

class ILogger;
class ISocketConnection;

/// Exits when the player stays away too long, and reconnects whenever he comes back. Every build has it.
class AndroidConfiguration : public IConfigurable {
public:
    static void describe(Describe<AndroidConfiguration>& type);

    void config(IContext& context) override;

private:
    void onActivate();
    void onDeactivate();
    void onExitTimerComplete();

    Weak<Configuration> configuration_;
    Weak<Engine> engine_;
    Weak<Application> application_;
    Weak<ILogger> logger_;
    Weak<ISocketConnection> connection_;
    Weak<FpsUtil> fps_;
    Ref<host::Timer> exitTimer_;
    NativeApplicationManager native_;
};

}
