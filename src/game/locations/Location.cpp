/*
 * Runs one battle from loading to disposal, in a holder that is built once and then reused. The
 * constructor makes the parts that outlast a battle, while `load` seats the players, fills the
 * injection scope, creates new managers and announces the result. `dispose` tears the battle down
 * and returns the holder to the pool, and `reuse` has to be called before the next `load`. Speed
 * and pause act on the battle's own clock, so the game's clock is left alone.
 */
#include "game/locations/Location.h"

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/LocationInputManager.h"
#include "game/locations/LocationModel.h"
#include "game/locations/animations/AnimationProvider.h"
#include "game/locations/fights/LocationLoader.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/layers/LocationViewMediator.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/LocationConverter.h"
#include "game/locations/support/LogicTimer.h"
#include "game/managers/user/UserManager.h"

namespace game::locations {

namespace {

// `setDefaultSpeed` picks the first entry by its index, so normal speed has to stay in front.
constexpr std::array SPEEDS{1.0, 2.0, 4.0, 0.5};

}

const LocationObject Location::TEMP_LOCATION_OBJECT{};

void LocationContext::describe(Describe<LocationContext>& type) {
    type.base<Context>();
}

void LocationJuggler::describe(Describe<LocationJuggler>& type) {
    type.base<Juggler>();
}

void Location::describe(Describe<Location>& type) {
    type.base<EventDispatcher>()
        .inject("juggler", &Location::juggler_)
        .inject("userManager", &Location::userManager_)
        .inject("dispatcher", &Location::dispatcher_);
}

// Members are built in the order of their declaration in the header, whatever the order here. The
// view needs the context, layers and clock, and the object factory needs the animations, so moving
// those declarations would pass on parts that are not yet built.
Location::Location(IContext& root)
    : root_(&root), context_(make<LocationContext>(&root)), clock_(make<LocationJuggler>()),
      layers_(make<LocationLayerProvider>()), converter_(make<LocationConverter>()),
      componentData_(make<LocationComponentDataProvider>(context_->injector())),
      managerProvider_(make<ManagerProvider>()), logicTimer_(make<LogicTimer>()), loader_(make<LocationLoader>()),
      view_(make<LocationViewMediator>(*this, root, context_->injector(), *layers_, *clock_)),
      animations_(make<AnimationFactory>(*root.getObject<AnimationProvider>(), *clock_)),
      objects_(
          make<LocationObjectFactory>(context_->injector(), *componentData_, *converter_, *layers_, *animations_)) {
    // Inside this scope a plain `Juggler` means the battle's clock, so a manager that injects one
    // pauses and speeds up with the battle.
    context_->injector().mapBorrowed<Juggler>(*clock_);
}

void Location::load(FightInfo& info, IBaseBattleScreenMediator& screen) {
    for (const Ref<PlayerFightInfo>& player : info.players)
        players_[player->ownerId] = player;
    // The holder may come from the pool still paused or at the last battle's speed, since
    // `dispose` resets neither.
    setDefaultSpeed();
    clock_->resume();
    info_ = &info;
    id_ = info.id;
    // Reads both `players_` and `info_`, so it must follow their assignment.
    seatPlayers();

    IInjector& injector = context_->injector();
    injector.mapBorrowed<Location>(*this);
    injector.mapBorrowed<LocationLayerProvider>(*layers_);
    injector.mapBorrowed<LocationViewMediator>(*view_);
    injector.mapBorrowed<LocationConverter, ILocationConverter>(*converter_);
    injector.mapBorrowed<LocationObjectFactory>(*objects_);
    injector.mapBorrowed<AnimationFactory>(*animations_);
    injector.mapBorrowed<IBaseBattleScreenMediator>(screen);
    injector.inject(*view_);
    injector.inject(*converter_);
    view_->initialize();
    view_->loadBackground(info.arenaLevel);
    // The asset store decodes a picture when it is first drawn. Without this, the frame in which a fight's first
    // figures appear waits for their sheets to be decoded, at every battle: measured, over 200 ms against some
    // 50 ms for the frames around it.
    view_->prefetchArt();

    const Ref<LocationBounds> bounds = make<LocationBounds>();
    injector.map<LocationBounds>().toValue(bounds);
    converter_->identity(*bounds);

    // Managers are made anew for each battle, and mapped before `load`, which injects them and may
    // have to resolve this mapping.
    managers_ = Component::instantiate<LocationManagers>();
    injector.mapBorrowed<LocationManagers, ILocationManagers>(*managers_);
    managers_->setComponentsProvider(*managerProvider_);
    managers_->load(*this, injector);
    injector.inject(*loader_);
    loader_->load(info);

    // Set before the events, so that a listener which asks `initialized()` gets true.
    initialized_ = true;
    dispatchEventAs<LocationEvent>(LocationEvent::LOADED, false, this);
    dispatcher_->dispatchEventAs<LocationEvent>(LocationEvent::LOADED, false, this);
}

void Location::seatPlayers() {
    userId_ = userManager_->id;
    const PlayerFightInfo* user = getPlayer(userId_);
    // A watcher has no entry among the players, so the board is not turned for them.
    needMirrorCoords_ = user && user->side != FightSide::BOTTOM;

    bottomPlayerId_ = topPlayerId_ = 0;
    for (const Ref<PlayerFightInfo>& player : info_->players) {
        // A playing user is drawn below whatever their side: if user 7 meets player 9, 7 goes to
        // the bottom and 9 to the top. For a watcher the side decides.
        const bool below = user ? player->ownerId == userId_ : player->side == FightSide::BOTTOM;
        (below ? bottomPlayerId_ : topPlayerId_) = player->ownerId;
    }
}

void Location::dispose() {
    if (disposed_) return;
    const Ref<Location> keepAlive = this;
    // Set before the event, so a listener that calls `dispose` again returns at once. The players,
    // managers and id are still there for listeners to read.
    disposed_ = true;
    guarded([this] { dispatchEventAs<LocationEvent>(LocationEvent::DISPOSE, false, this); });
    players_.clear();

    if (managers_) managers_->dispose();
    managers_.reset();
    id_ = 0;
    initialized_ = false;
    view_->dispose();
    logicTimer_->dispose();
    loader_->dispose();
    removeEventListeners();
    // Comes last, because from here on the holder may be taken for another battle.
    LocationFactory::shared().toPool(*this);
}

// Without this, the early return in `dispose` would keep the next battle from ever being torn
// down.
void Location::reuse() {
    disposed_ = false;
}

int Location::type() const {
    return info_->type;
}

bool Location::isReplay() const {
    return type() == FightType::REPLAY;
}

const PlayerFightInfo* Location::getPlayer(int ownerId) const {
    const auto found = players_.find(ownerId);
    return found == players_.end() ? nullptr : found->second.get();
}

int Location::getSide(int ownerId) const {
    if (const PlayerFightInfo* player = getPlayer(ownerId)) return player->side;
    throw ArgumentError(formatString("{0} does not play in this fight", ownerId));
}

// With 7 at the bottom and 9 at the top, 7 gives 9, 9 gives 7 and 5 gives `NOBODY`.
int Location::getEnemy(int ownerId) const {
    if (ownerId == bottomPlayerId_) return topPlayerId_;
    return ownerId == topPlayerId_ ? bottomPlayerId_ : NOBODY;
}

ILocationManagers& Location::managers() const {
    return *managers_;
}

ILocationConverter& Location::converter() const {
    return *converter_;
}

LocationInputManager& Location::input() const {
    return get<LocationInputManager>();
}

void Location::pause() {
    if (isPaused()) return;
    clock_->pause();
    dispatchEventAs<LocationEvent>(LocationEvent::PAUSE);
}

void Location::resume() {
    if (!isPaused()) return;
    clock_->resume();
    dispatchEventAs<LocationEvent>(LocationEvent::RESUME);
}

void Location::setTimeScale(double scale) {
    if (scale == timeScale()) return;
    clock_->setTimeScale(scale);
    dispatchEventAs<LocationEvent>(LocationEvent::TIME_SCALE_CHANGED);
}

// The clock applies the time scale on top: 0.1 seconds at speed 4 advances the battle by 0.4. Zero
// and negative times are ignored.
void Location::forwardTime(double deltaTime) {
    if (deltaTime > 0) clock_->advanceTime(deltaTime);
}

void Location::nextSpeed() {
    // From the last entry, index 3, the sum 4 modulo 4 returns to index 0.
    speedIndex_ = (speedIndex_ + 1) % SPEEDS.size();
    setTimeScale(SPEEDS[speedIndex_]);
}

void Location::setDefaultSpeed() {
    speedIndex_ = 0;
    setTimeScale(SPEEDS[speedIndex_]);
}

}
