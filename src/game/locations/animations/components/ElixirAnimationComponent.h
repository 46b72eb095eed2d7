#pragma once

#include "game/locations/Fwd.h"
#include "game/locations/animations/components/DefaultComponents.h"
#include "game/utils/DeltaTime.h"

namespace game::csv {
struct CardSoundCSVMap;
}
namespace game::modules {
class SoundManager;
}

namespace game::locations {

/// A collector, which fills up over each period of production and sounds at its end. Its ghost stays empty.
///
/// It counts real seconds times the battle's speed, so a pause is made up afterwards, one period a frame.
class ElixirAnimationComponent : public DefaultAnimationComponent, public IAnimatable {
public:
    static void describe(Describe<ElixirAnimationComponent>& type);

    /// The states are named "0" up to this.
    static constexpr int DELIM = 39;

    void advanceTime(double time) override;

protected:
    void initialize() override;
    void deinitialize() override;

private:
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> soundCsvMap_;
    Weak<Location> location_;
    std::string sound_;
    /// In seconds.
    double period_ = 0, timeLeft_ = 0;
    DeltaTime deltaTime_;
};

}
