#pragma once

#include "game/locations/mediators/LocationObject.h"

namespace game::locations {

/// Plays one animation, and disposes of itself when that is complete.
class LocationEffect : public LocationObject {
public:
    static void describe(Describe<LocationEffect>& type);

    void setContent(bool isBottom, const std::string& source);
    bool isBottom() const override { return isBottom_; }
    /// Leaves the effect manager's list first.
    void dispose() override;

private:
    Weak<LocationEffectManager> effectManager_;
    bool isBottom_ = true;
};

/// The countdown over a card that has just been played. It announces "complete".
class LocationDeploy : public LocationObject {
public:
    static void describe(Describe<LocationDeploy>& type);

    /// In milliseconds.
    void setDeploy(int remainingTime, int totalTime, int ownerId);

private:
    void initialize() override;
    void onComplete() { dispatchEventWith(Event::COMPLETE); }
};

}
