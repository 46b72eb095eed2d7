/*
 * Runs the current battle of a game: load() checks that the fight can be shown, ends the battle
 * before it, opens the screen, takes a holder from the shared pool and loads the fight into it.
 * The end of a battle comes back as the DISPOSE event of its holder, and there the model announces
 * REMOVED and lets the holder go. Holders of several games lie in one pool, told apart by the
 * address of their root context. The extension installs the model and the animation services in a
 * game's context.
 */
#include "game/locations/LocationModel.h"

#include "common/system/Cache.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/animations/AnimationProvider.h"
#include "game/locations/animations/AnimationXMLParser.h"
#include "game/locations/animations/LayerFactory.h"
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
    context.install<LayerFactory, AnimationProvider, AnimationConfiguration>();
    context.install(link<AnimationXMLParser, IAnimationParser>());
}

LocationFactory& LocationFactory::shared() {
    // The pool of the battle class, in the cache's storage that is named after this factory.
    static common::system::Cache& storage =
        common::system::Cache::cache().getStorage("game.locations::LocationFactory-pool");
    return storage.obtain<LocationFactory>(classOf<Location>());
}

Ref<Location> LocationFactory::fromPool(IContext& context) {
    // The search runs from the back, so the holder returned last wins: with X1, Y1, X2 idle, game
    // X gets X2, then X1, and Y1 stays for game Y.
    const auto own = std::find_if(idle_.rbegin(), idle_.rend(),
                                  [&](const Ref<Location>& idle) { return &idle->root() == &context; });
    Ref<Location> location;
    if (own == idle_.rend()) {
        location = make<Location>(context);
    } else {
        location = *own;
        // base() of a reverse iterator lies one past its element, so the iterator is advanced once
        // to make base() point at the holder found. The Ref copied above keeps that holder alive
        // through the erase.
        idle_.erase(std::next(own).base());
        location->reuse();
    }
    context.injector().inject(*location);
    return location;
}

void LocationFactory::toPool(Location& location) {
    idle_.emplace_back(&location);
}

void LocationFactory::forget(const IContext& context) {
    std::erase_if(idle_, [&](const Ref<Location>& idle) { return &idle->root() == &context; });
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

LocationModel::~LocationModel() {
    LocationFactory::shared().forget(*root_);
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
    location_ = LocationFactory::shared().fromPool(*context_);
    // Listening starts before the load, so that the dispose() after a failed load also ends in
    // onLocationDispose.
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
    // location_ is not cleared here; onLocationDispose does that when the holder's event arrives.
    if (location_) location_->dispose();
}

void LocationModel::onLocationDispose() {
    // The announcement comes before the clearing, so a listener to REMOVED still finds the ending
    // battle through location().
    guarded([this] { announce(LocationModelEvent::REMOVED); });
    location_ = nullptr;
}

void LocationModel::announce(std::string_view key) {
    dispatchEventAs<LocationModelEvent>(key);
    dispatcher_->dispatchEventAs<LocationModelEvent>(key);
}

}
