#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/fights/shots/Flight.h"
#include "game/locations/mediators/OwnedObjects.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// What a unit or building fires. It only shows the attack: the damage comes in an action of its own.
class LocationShot : public LocationObject {
public:
    static void describe(Describe<LocationShot>& type);

    /// It follows the target, if there is one, for as long as that lives; else it flies to `coords`.
    void setContent(const LocationCard& initiator, const LocationCard* target, std::optional<Point> coords,
                    double speed);
    void advanceTime(double time);
    bool isBottom() const override { return isBottom_; }

private:
    void arrive();

    Weak<LocationActorManager> actorManager_;
    Weak<LocationEffectManager> effectManager_;
    Weak<BulletCSVMap> bullets_;
    Weak<SoundManager> soundManager_;

    Flight flight_;
    std::optional<int> targetId_;
    Point targetPosition_;
    std::string explosion_, soundHit_;
    bool isBottom_ = true;
};

class FightShotManager : public LocationManager, public IAnimatable {
public:
    static void describe(Describe<FightShotManager>& type);

    void shot(const Missile& data);
    void advanceTime(double time) override;
    const std::vector<Ref<LocationShot>>& collection() const { return shots_.list(); }

private:
    void initialize() override { join(juggler()); }
    void deinitialize() override { shots_.disposeAll(); }

    Weak<LocationActorManager> actorManager_;
    Weak<LocationObjectFactory> factory_;
    OwnedObjects<LocationShot> shots_;
};

}
