#include "game/locations/LocationModel.h"

#include "common/system/Cache.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/configurations/AnimationConfiguration.h"
#include "game/locations/events/LocationEvents.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/managers/screens/ScreenManager.h"

namespace game::locations {

namespace {

/// Empty for a fight that has no screen.
std::string_view screenOf(const FightInfo& info) {
    if (info.type == FightType::BATTLE || info.type == FightType::TRAINING) return ScreenId::BATTLE;
    return info.type == FightType::REPLAY ? ScreenId::BATTLE_REPLAY : std::string_view();
}

}

void LocationExtension::extend(IContext& context) {
    context.install(link<LocationModel, ILocationModel>());
    installAnimations(context);
}

void LocationFactory::describe(Describe<LocationFactory>&) {}

LocationFactory::~LocationFactory() {
    pool().drop([this](const Location& location) { return owns(location); });
}

common::system::Pool<Location>& LocationFactory::pool() {
    static const auto pools = common::system::Cache::storageOf(classOf<LocationFactory>(), "-pool");
    return pools->obtain<common::system::Pool<Location>>(classOf<Location>());
}

bool LocationFactory::owns(const Location& location) const {
    // A battle whose context has ended is nobody's, and goes too.
    const IContext* root = location.get<IContext>().parent();
    return !root || root == context_;
}

Ref<Location> LocationFactory::fromPool() {
    Ref<Location> location = pool().take([this](const Location& idle) { return owns(idle); });
    if (!location) location = make<Location>(*context_);
    context_->injector().inject(*location);
    return location;
}

void LocationFactory::toPool(Location& location) {
    pool().put(&location);
}

void ILocationModel::describe(Describe<ILocationModel>& type) {
    type.base<IEventListener, IDisposable>();
}

void LocationModel::describe(Describe<LocationModel>& type) {
    type.base<EventDispatcher, ILocationModel>()
        .constructor<IContext&>()
        .inject("screenManager", &LocationModel::screenManager_)
        .inject("dispatcher", &LocationModel::dispatcher_);
}

void LocationModel::load(FightInfo& info) {
    const bool hasScreen = screenManager_->getScreen(screenOf(info));
    if (!hasScreen || !info.fightLocationInfo) {
        Log::warning(formatString("fight {0} is refused: {1}", info.id,
                                  hasScreen ? "it has no board" : "no screen shows its type"));
        return;
    }
    dispose();
    auto& screen = cast<IBaseBattleScreenMediator>(*screenManager_->showScreen(screenOf(info)));
    location_ = factory_.fromPool();
    location_->addEventListener(LocationEvent::DISPOSE, {this, &LocationModel::onLocationDispose});
    try {
        location_->load(info, screen);
    } catch (...) {
        dispose();
        screenManager_->showScreen(ScreenId::MAIN);
        throw;
    }
    announce(LocationModelEvent::COMPLETE);
}

LocationInputManager* LocationModel::input() const {
    return location_ ? &location_->input() : nullptr;
}

void LocationModel::dispose() {
    if (location_) location_->dispose();
}

void LocationModel::onLocationDispose() {
    guarded([this] { announce(LocationModelEvent::REMOVED); });
    factory_.toPool(*std::exchange(location_, nullptr));
}

void LocationModel::announce(std::string_view key) {
    dispatchEventAs<LocationModelEvent>(key);
    dispatcher_->dispatchEventAs<LocationModelEvent>(key);
}

}
