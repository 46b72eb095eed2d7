/*
 * Lists the battle's managers, creates them and connects them to each other. `ManagerProvider`
 * fixes the order, and `LocationManagers::load` follows it in separate passes, so that a manager
 * can depend on one that stands later in the list. Once running, a manager finds its battle
 * through the entity that contains it and remembers the answer until it is disposed of.
 */
#include "game/locations/LocationManagers.h"

#include "game/locations/Location.h"
#include "game/locations/LocationInputManager.h"
#include "game/locations/components/Health.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/LocationLoader.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/locations/fights/actions/ActionCommandManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/fights/deck/LocationDeckTouchManager.h"
#include "game/locations/fights/shots/LocationMissile.h"
#include "game/locations/fights/shots/LocationShot.h"
#include "game/locations/layers/LayerManagers.h"
#include "game/locations/layers/Substrate.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/locations/managers/LocationDebugManager.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/managers/LocationSelectManager.h"
#include "game/locations/managers/LocationTouchManager.h"
#include "game/locations/managers/LocationTowerGeodataManager.h"
#include "game/locations/ui/LocationNotificationManager.h"
#include "game/locations/ui/LocationUIDeckManager.h"

namespace game::locations {

namespace {

// `void` stands for a manager without an interface of its own.
template <class Manager, class Api = void>
void addRow(ComponentProvider& provider) {
    // The test has to be made at compile time, so that `classOf<void>` is never instantiated.
    if constexpr (std::is_void_v<Api>)
        provider.add(classOf<Manager>());
    else
        provider.add(classOf<Manager>(), &classOf<Api>());
}

}

void ComponentProvider::describe(Describe<ComponentProvider>& type) {
    type.base<IDisposable>();
}

void ComponentProvider::add(const Class& componentType, const Class* componentApi) {
    // Stores an index, since a pointer into the vector would dangle once it grows. If a class is
    // added twice, both entries stay in the list and the lookup finds the later one.
    map_.insert_or_assign(&componentType, components_.size());
    components_.push_back({&componentType, componentApi});
}

// The result points into the vector, so it holds only until the next `add` or `dispose`.
const ProviderData* ComponentProvider::getProvider(const Class& type) const {
    const auto found = map_.find(&type);
    return found == map_.end() ? nullptr : &components_[found->second];
}

void ComponentProvider::dispose() {
    components_.clear();
    map_.clear();
}

void ManagerProvider::describe(Describe<ManagerProvider>& type) {
    type.base<ComponentProvider>();
}

// A row's position decides when its manager is started, so a new one belongs after those whose
// initialised state it needs. Being injected with a later manager is no obstacle.
ManagerProvider::ManagerProvider() {
    addRow<LocationBuildingManager, ILocationBuildingManager>(*this);
    addRow<LocationGeodataManager, ILocationGeodataManager>(*this);
    addRow<LocationSelectManager, ILocationSelectManager>(*this);
    addRow<LocationUnitManager, ILocationUnitManager>(*this);
    addRow<LocationBuildManager>(*this);
    addRow<LocationTouchManager>(*this);
    addRow<LocationSortManager>(*this);
    addRow<LocationDragManager>(*this);
    addRow<LocationSubstrateManager>(*this);
    addRow<LocationActorManager>(*this);
    addRow<LocationInputManager>(*this);
    addRow<LocationFightManager>(*this);
    addRow<LocationFightElixirManager>(*this);
    addRow<LocationUsersManager>(*this);
    addRow<ActionCommandManager>(*this);
    addRow<LocationDeckManager>(*this);
    addRow<LocationUIDeckManager>(*this);
    addRow<LocationNotificationManager>(*this);
    addRow<LocationDeckTouchManager>(*this);
    addRow<FightShotManager>(*this);
    addRow<LocationJugglerManager>(*this);
    addRow<LocationDebugManager>(*this);
    addRow<LocationSpellManager>(*this);
    addRow<LocationSpellMissileManager>(*this);
    addRow<LocationShakeManager>(*this);
    addRow<LocationEffectManager>(*this);
    addRow<LocationSpawnManager>(*this);
    addRow<LocationTowerGeodataManager>(*this);
    addRow<LocationHealthBarManager>(*this);
    addRow<LocationDeployManager>(*this);
    addRow<LocationFightBehaviourManager>(*this);
    addRow<LocationTowersManager>(*this);
    addRow<LocationStarsManager>(*this);
}

void LocationManager::describe(Describe<LocationManager>& type) {
    type.base<BattleComponent>().inject("juggler", &LocationManager::juggler_);
}

LocationManagers& LocationManager::container() const {
    // A manager works only inside a `LocationManagers` entity; in any other it throws here, on the
    // first request for its battle.
    if (auto* managers = as<LocationManagers>(entity())) return *managers;
    throw ArgumentError(std::string(Class::of(*this).name()) + " is no manager of a battle");
}

Location& LocationManager::location() const {
    if (!location_) location_ = container().location();
    return *location_;
}

ILocationManagers& LocationManager::locationManagers() const {
    if (!locationManagers_) locationManagers_ = container();
    return *locationManagers_;
}

void LocationManager::dispose() {
    // The base goes first because it calls `deinitialize`, which may still ask for the location.
    // Clearing the remembered values afterwards keeps a pooled manager from answering with its
    // previous battle.
    BattleComponent::dispose();
    location_.reset();
    locationManagers_.reset();
}

void LocationManagers::describe(Describe<LocationManagers>& type) {
    type.base<Entity, ILocationManagers>();
}

void LocationManagers::load(Location& location, IInjector& injector) {
    location_ = location;
    injector_ = injector;
    // Only creates the managers, in list order; none of them is injected or started yet.
    for (const ProviderData& entry : componentsProvider().components())
        addComponent(*entry.componentType);
    const common::composite::Components managers = getComponents();
    for (const Ref<Component>& manager : managers) {
        // Looks the entry up by the manager's actual class. The result is used unchecked, which
        // relies on the managers having been made from this same list.
        const ProviderData& entry = *componentsProvider().getProvider(Class::of(*manager));
        // A manager with an interface is mapped twice, so it can be injected under either type.
        if (entry.componentApi) injector.map(*entry.componentApi).toBorrowedValue(*manager);
        injector.map(*entry.componentType).toBorrowedValue(*manager);
    }
    // Waits until all are mapped: `LocationInputManager`, eleventh in the list, asks for
    // `LocationFightManager`, the twelfth, and `LocationDeckManager`, the sixteenth.
    for (const Ref<Component>& manager : managers)
        injector.inject(*manager);
    // Starting is a pass of its own, so an `initialize` can already reach any injected manager,
    // though a later one has not run its own.
    for (const Ref<Component>& manager : managers)
        cast<LocationManager>(*manager).startUp();
}

void LocationManagers::dispose() {
    // The managers are disposed of while `location_` is still set, since their `deinitialize` may
    // ask for it.
    Entity::dispose();
    location_.reset();
    injector_.reset();
}

// This and the following getters search by the concrete class, not the interface, and dereference
// the result unchecked. They therefore need the manager to be listed in `ManagerProvider` and
// already added by `load`.
ILocationBuildingManager& ILocationManagers::buildings() const {
    return *getComponent<LocationBuildingManager>();
}

ILocationUnitManager& ILocationManagers::units() const {
    return *getComponent<LocationUnitManager>();
}

ILocationSelectManager& ILocationManagers::selection() const {
    return *getComponent<LocationSelectManager>();
}

ILocationGeodataManager& ILocationManagers::geodata() const {
    return *getComponent<LocationGeodataManager>();
}

LocationBuildManager& ILocationManagers::build() const {
    return *getComponent<LocationBuildManager>();
}

}
