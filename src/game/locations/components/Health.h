#pragma once

#include "common/system/collection/DictionaryMap.h"
#include "game/locations/LocationManagers.h"
#include "game/locations/components/LocationObjectComponent.h"

namespace game::locations {

class DefaultHealthBar;

/// The `healthBarLength` of a card. The three sizes of a unit's bar look alike.
struct HealthBarType {
    static constexpr int NONE = 0, SMALL = 1, MEDIUM = 2, BIG = 3, KING = 4;
};

/// Hit points, as the server last reported them.
class IHealth : public virtual Object {
public:
    virtual int current() const = 0;
    virtual void setCurrent(int value) = 0;
    virtual int total() const = 0;
    virtual void setTotal(int value) = 0;
    /// A drop also makes the object flash.
    virtual void setCurrentFromDamage(int value) = 0;
};

class HealthComponent : public LocationObjectComponent, public IHealth {
public:
    static void describe(Describe<HealthComponent>& type);

    int current() const override { return current_; }
    void setCurrent(int value) override { change(current_, value, false); }
    int total() const override { return total_; }
    void setTotal(int value) override { change(total_, value, false); }
    void setCurrentFromDamage(int value) override;
    /// Nothing to do: every change redraws the bar at once.
    void update() {}

private:
    void initialize() override;
    void deinitialize() override;
    void change(int& member, int value, bool isDamage);

    Weak<LocationHealthBarManager> healthBars_;
    Weak<DefaultHealthBar> bar_;
    int current_ = 0, total_ = 0;
};

class LocationHealthBarManager : public LocationManager {
public:
    static void describe(Describe<LocationHealthBarManager>& type);

    LocationHealthBarManager();

    /// Empty for a card that shows no bar.
    Ref<DefaultHealthBar> getInstanceBy(bool isUser, bool isBottom, int healthBarLength) const;

private:
    /// The bar's class by bar length, whether the object is on the bottom side, and whether it is the user's.
    const Ref<common::system::collection::DictionaryMap> bars_;
};

}
