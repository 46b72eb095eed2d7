#pragma once

#include "game/Prelude.h"
#include "game/Settings.h"

namespace host {
class Host;
}

namespace game {

class GameContext;

/// One whole client on one host. It starts with the host's first frame, and owns all there is: the engine owns the
/// native stage, that the application object, and that the root context.
class Client : public Object {
public:
    /// Throws when the application's files are not there.
    explicit Client(host::Host& host, const Settings& settings = Settings::ofBuild());

    Engine& engine() const { return *engine_; }
    /// Null before the first frame.
    GameContext* context() const;

private:
    Ref<Engine> engine_;
};

}
