#pragma once

#include "common/composite/Entity.h"
#include "game/locations/BattleComponent.h"

namespace game::locations {

/// One share of a battle's logic. In `initialize` all managers are injected, but the later ones are not yet initialised
/// and the board is empty: what needs the loaded battle waits for "locationEvent.loaded".
class LocationManager : public BattleComponent {
public:
    static void describe(Describe<LocationManager>& type);

    /// Both are asked of the container on first use, and remembered until the manager is disposed.
    Location& location() const;
    ILocationManagers& locationManagers() const;

    void dispose() override;

protected:
    /// The battle's clock.
    Juggler& juggler() const { return *juggler_; }

private:
    LocationManagers& container() const;

    mutable Weak<Location> location_;
    mutable Weak<ILocationManagers> locationManagers_;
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

/// Classes of components in the order in which they are to be made.
class ComponentProvider : public IDisposable {
public:
    static void describe(Describe<ComponentProvider>& type);

    void add(const Class& componentType, const Class* componentApi = nullptr);
    /// In the order of addition.
    const std::vector<ProviderData>& components() const { return components_; }
    /// Null for a class that is not listed.
    const ProviderData* getProvider(const Class& type) const;
    const std::map<const Class*, std::size_t>& map() const { return map_; }
    void dispose() override;

private:
    std::vector<ProviderData> components_;
    /// Each class's place in the list.
    std::map<const Class*, std::size_t> map_;
};

/// The battle's managers. The order is that of initialisation; disposal goes backwards.
class ManagerProvider : public ComponentProvider {
public:
    static void describe(Describe<ManagerProvider>& type);

    ManagerProvider();
};

/// Owns the managers of one battle.
class LocationManagers : public common::composite::Entity, public ILocationManagers {
public:
    static void describe(Describe<LocationManagers>& type);

    using ILocationManagers::getComponent;

    /// The holder sets it before each `load`.
    void setComponentsProvider(const ComponentProvider& provider) { componentsProvider_ = provider; }
    const ComponentProvider& componentsProvider() const { return *componentsProvider_; }
    /// Adds all managers, then maps all, then injects all, then initialises all.
    void load(Location& location, IInjector& injector);
    Component* getComponent(const Class& type) const override { return Entity::getComponent(type); }
    Location& location() const { return *location_; }

    void dispose() override;

private:
    Weak<const ComponentProvider> componentsProvider_;
    Weak<Location> location_;
    Weak<IInjector> injector_;
};

}
