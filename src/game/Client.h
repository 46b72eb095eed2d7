#pragma once

#include "game/Prelude.h"
#include "game/Settings.h"

namespace host {
class Host;
}

namespace game {

class GameContext;
class Preloader;

/// One whole client on one host. It starts with the host's first frame, and owns all there is: the engine owns the
/// native stage, that the application object, and that the root context.
class Client : public Object {
public:
    /// Throws when the application's files are not there.
    explicit Client(host::Host& host, const Settings& settings = Settings::ofBuild());

    /// For a host that is still fetching the application's files: the client shows the progress, and starts at 1.
    void setPackageProgress(double ratio);

    Engine& engine() const { return *engine_; }
    /// Null before the first frame.
    GameContext* context() const;

private:
    Ref<Engine> engine_;
    Weak<Preloader> preloader_;
};

}
