/*
 * Launches spells from a caster to a fixed point and plays their sounds, explosion and shake. The
 * manager checks the server's data, makes a missile, sets it up and then keeps it in its list.
 * From there the missile is driven by the juggler directly, not by the manager: each tick goes
 * through `Flight`, whose phases trigger the arrival effects and finally the disposal. Disposal
 * takes the missile off both the list and the clock.
 */
#include "game/locations/fights/shots/LocationMissile.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/Location.h"
#include "game/locations/animations/Animation.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/layers/LayerManagers.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/net/commands/actions/Actions.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void LocationMissile::describe(Describe<LocationMissile>& type) {
    type.base<LocationCard, IAnimatable>()
        .inject("juggler", &LocationMissile::juggler_)
        .inject("missileManager", &LocationMissile::missileManager_)
        .inject("effectManager", &LocationMissile::effectManager_)
        .inject("shakeManager", &LocationMissile::shakeManager_)
        .inject("spells", &LocationMissile::spells_)
        .inject("soundManager", &LocationMissile::soundManager_)
        .inject("cardSoundCSVMap", &LocationMissile::cardSoundCSVMap_);
}

// The owner and card must be set first, since the spell row, the radius check and the sounds below
// all read them.
void LocationMissile::setContent(int cardId, const LocationCard& initiator, Point toCoords, double speed) {
    setOwner(initiator.ownerId());
    setCard(cardId, 1);
    const SpellCSV& spell = *spells_->getByName(cardInfo().source);
    const Point start = initiator.positionFloat();
    targetCoords_ = toCoords;
    explosion_ = spell.explosion;
    shakes_ = spell.shake;
    // The arc grows with the distance: a throw half as long as LOCATION_HEIGHT rises to half of
    // `ballistics`. The start and end heights stay 0, so the missile leaves from and lands on the
    // ground.
    flight_ = {.start = start,
               .speed = speed,
               .arcHeight = spell.ballistics * distance(start, toCoords) / LocationConstants::LOCATION_HEIGHT,
               .disposeDelay = spell.disposeDelay / MILLISECONDS};

    animation().setup(cardInfo().source);
    if (isUserOwner() && spell.showRadius) addComponent<MissileEffectRadiusComponent>();
    // A spell marked `atTarget` is put down with no way left to go, so it arrives on its first
    // tick and its effects follow at once.
    setPositionFloat(spell.atTarget ? toCoords : start);
    playSound(&csv::CardSoundCSV::attack);
    playSound(&csv::CardSoundCSV::fly);
}

void LocationMissile::playSound(std::string csv::CardSoundCSV::*column) const {
    if (const auto row = cardSoundCSVMap_->getById(cardId()))
        soundManager_->getChannel(modules::Channel::FX).play((*row).*column);
}

void LocationMissile::initialize() {
    juggler_->add(this);
}

void LocationMissile::dispose() {
    // A second call does nothing, so the missile is not taken off the list and the clock twice.
    if (disposed()) return;
    // The list may have been all that held it.
    const Ref<LocationMissile> keepAlive = this;
    missileManager_->remove(*this);
    juggler_->remove(this);
    LocationCard::dispose();
}

void LocationMissile::advanceTime(double time) {
    const Flight::Phase phase = flight_.advance(*this, targetCoords_, time);
    if (phase == Flight::Phase::Arriving) arrive();
    // This has to stay the last step: once `dispose` returns, the missile may have been destroyed.
    if (phase == Flight::Phase::Over) dispose();
}

// The explosion is placed at the target and not at the missile, which `Flight` leaves a little
// short of it. A spell without an explosion still shakes and loses its radius mark, but makes no
// hit sound.
void LocationMissile::arrive() {
    if (shakes_) shakeManager_->shake();
    removeComponents(classOf<MissileEffectRadiusComponent>());
    if (explosion_.empty()) return;
    effectManager_->explosion(explosion_, targetCoords_, isBottom());
    playSound(&csv::CardSoundCSV::hit);
}

void LocationSpellMissileManager::describe(Describe<LocationSpellMissileManager>& type) {
    type.base<LocationManager>()
        .inject("actorManager", &LocationSpellMissileManager::actorManager_)
        .inject("factory", &LocationSpellMissileManager::factory_)
        .inject("cardRecordMap", &LocationSpellMissileManager::cardRecordMap_);
}

void LocationSpellMissileManager::missile(const SpellSpawn& data) {
    const ILocationConverter& converter = location().converter();
    const LocationCard* caster = actorManager_->getById(data.fromObjectId);
    const std::optional<Point> target = converter.receive(data.coords);
    // Only a missile that can be set up is taken from the pool, so none is left on the clock outside the list.
    if (!caster || !target || !cardRecordMap_->getById(data.cardId)) return;

    // Spells fly at whole cells a second, unless that would leave one hanging in the air.
    const double speed = converter.fromServer(data.speed);
    const Ref<LocationMissile> missile = factory_->instantiate<LocationMissile>();
    try {
        // A speed of 2.7 becomes 2, while 0.6 stays 0.6: cut down to 0, it would make `Flight`
        // report arrival on the first tick.
        missile->setContent(data.cardId, *caster, *target, speed < 1 ? speed : std::trunc(speed));
    } catch (...) {
        // The missile joined the clock when it was made, so a failed setup must take it off again.
        // `dispose` then calls `remove` for a missile that was never kept.
        missile->dispose();
        throw;
    }
    missiles_.keep(missile);
}

}
