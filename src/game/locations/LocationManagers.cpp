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

template <class... Classes>
ProviderData row() {
    return {&classOf<Classes>()...};
}

}

std::span<const ProviderData> ManagerProvider::components() {
    static const ProviderData rows[] = {
        row<LocationBuildingManager, ILocationBuildingManager>(),
        row<LocationGeodataManager, ILocationGeodataManager>(),
        row<LocationSelectManager, ILocationSelectManager>(),
        row<LocationUnitManager, ILocationUnitManager>(),
        row<LocationBuildManager>(),
        row<LocationTouchManager>(),
        row<LocationSortManager>(),
        row<LocationDragManager>(),
        row<LocationSubstrateManager>(),
        row<LocationActorManager>(),
        row<LocationInputManager>(),
        row<LocationFightManager>(),
        row<LocationFightElixirManager>(),
        row<LocationUsersManager>(),
        row<ActionCommandManager>(),
        row<LocationDeckManager>(),
        row<LocationUIDeckManager>(),
        row<LocationNotificationManager>(),
        row<LocationDeckTouchManager>(),
        row<FightShotManager>(),
        row<LocationJugglerManager>(),
        row<LocationDebugManager>(),
        row<LocationSpellManager>(),
        row<LocationSpellMissileManager>(),
        row<LocationShakeManager>(),
        row<LocationEffectManager>(),
        row<LocationSpawnManager>(),
        row<LocationTowerGeodataManager>(),
        row<LocationHealthBarManager>(),
        row<LocationDeployManager>(),
        row<LocationFightBehaviourManager>(),
        row<LocationTowersManager>(),
        row<LocationStarsManager>(),
    };
    return rows;
}

void LocationManager::describe(Describe<LocationManager>& type) {
    type.base<BattleComponent>()
        .inject("location", &LocationManager::location_)
        .inject("locationManagers", &LocationManager::locationManagers_)
        .inject("juggler", &LocationManager::juggler_);
}

void LocationManagers::describe(Describe<LocationManagers>& type) {
    type.base<Entity, ILocationManagers>();
}

void LocationManagers::load(IInjector& injector, std::span<const ProviderData> componentsProvider) {
    for (const auto& [type, api] : componentsProvider) {
        const Ref<Component> manager = addComponent(*type);
        if (api) injector.map(*api).toBorrowedValue(*manager);
        injector.map(*type).toBorrowedValue(*manager);
    }
    const common::composite::Components managers = getComponents();
    for (const Ref<Component>& manager : managers)
        injector.inject(*manager);
    for (const Ref<Component>& manager : managers)
        cast<LocationManager>(*manager).startUp();
}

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
