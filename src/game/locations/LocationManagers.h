#pragma once

#include "common/composite/Entity.h"
#include "game/locations/BattleComponent.h"

namespace game::locations {

/// One share of a battle's logic. In `initialize` all managers are injected, but the later ones are not yet initialised
/// and the board is empty: what needs the loaded battle waits for "locationEvent.loaded".
class LocationManager : public BattleComponent {
public:
    static void describe(Describe<LocationManager>& type);

    Location& location() const { return *location_; }
    ILocationManagers& locationManagers() const { return *locationManagers_; }

protected:
    /// The battle's clock.
    Juggler& juggler() const { return *juggler_; }

private:
    Weak<Location> location_;
    Weak<ILocationManagers> locationManagers_;
    Weak<Juggler> juggler_;
};

class ILocationManagers : public virtual Object {
public:
    /// The first manager of that class, or null.
    virtual Component* getComponent(const Class& type) const = 0;

    template <class T>
    T* getComponent() const {
        return as<T>(getComponent(classOf<T>()));
    }

    ILocationBuildingManager& buildings() const;
    ILocationUnitManager& units() const;
    ILocationSelectManager& selection() const;
    ILocationGeodataManager& geodata() const;
    LocationBuildManager& build() const;
};

/// A manager's class, and the interface, if any, under which it can be injected too.
struct ProviderData {
    const Class* componentType;
    const Class* componentApi = nullptr;
};

struct ManagerProvider {
    /// In the order of initialisation. Disposal goes backwards.
    static std::span<const ProviderData> components();
};

/// Owns the managers of one battle.
class LocationManagers : public common::composite::Entity, public ILocationManagers {
public:
    static void describe(Describe<LocationManagers>& type);

    using ILocationManagers::getComponent;

    /// Adds and maps all managers, then injects all, then initialises all.
    void load(IInjector& injector, std::span<const ProviderData> componentsProvider);
    Component* getComponent(const Class& type) const override { return Entity::getComponent(type); }
};

}
