#pragma once

#include "game/application/Environment.h"
#include "host/Clock.h"
#include "host/Host.h"

namespace game::utils {

/// A stopwatch in seconds, on the host's clock.
class DeltaTime {
public:
    void reset() { start_ = now(); }
    double getTime(double scale = 1) const { return (now() - start_) * scale; }

private:
    static double now() { return currentHost().clock().now() / 1000; }

    double start_ = now();
};

}
