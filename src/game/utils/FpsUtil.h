#pragma once

#include "game/configurations/Configuration.h"
#include "host/Timer.h"

namespace game::utils {

/// A short pulse between the low and the high frame rate, which ends at the high one. It wakes devices that have
/// throttled the game.
class FpsUtil : public Object {
public:
    static void describe(Describe<FpsUtil>& type);

    FpsUtil(const Configuration& configuration, Engine& engine);

    void start();
    void stop();

    int minFrameRate() const { return low_; }
    int maxFrameRate() const { return high_; }
    void setMinFrameRate(int rate) { low_ = rate > 0 ? rate : 4; }
    void setMaxFrameRate(int rate) { high_ = rate > 0 ? rate : 25; }

private:
    void onTick();

    Weak<host::Host> host_;
    host::Timer timer_;
    int low_, high_;
};

struct UtilsExtension : ExtensionOf<UtilsExtension> {
    void extend(IContext& context) override { context.install<FpsUtil>(); }
};

}
