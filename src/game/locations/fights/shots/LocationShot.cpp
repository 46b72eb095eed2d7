/*
 * Shows the shots that units and buildings fire, from the muzzle to the hit effects. The manager
 * resolves shooter and target from the server's data, sets up a shot and keeps it. The manager
 * alone sits on the juggler and passes the time on to its shots, so a shot moves only while it is
 * in the list. A shot remembers its target by id and looks it up again on each tick, which lets it
 * chase a moving card and outlive one that is gone.
 */
#include "game/locations/fights/shots/LocationShot.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/Location.h"
#include "game/locations/animations/Animation.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/net/commands/actions/Actions.h"
#include "game/records/CardRecord.h"
#include "game/utils/Math2.h"

namespace game::locations {

namespace {

/// Where a shot begins: a little way from the shooter towards the target, by whole canvas units.
Point muzzleOf(const LocationCard& shooter, Point target) {
    // The angle is taken between canvas points, not cells, as the radius is in canvas units too.
    // An offset of 3.6 by 1.2 is rounded to 4 by 1 before the result is turned back into cells.
    const ILocationConverter& converter = shooter.converter();
    const double angle = Math2::radiansPoint(shooter.positionPixel(), converter.globalToPixel(target));
    const Point offset = Math2::polarRad(shooter.cardInfo().projectileRadius, -angle);
    return converter.globalToPosition(shooter.positionPixel() + Point{roundHalfUp(offset.x), roundHalfUp(offset.y)},
                                      false);
}

}

void LocationShot::describe(Describe<LocationShot>& type) {
    type.base<LocationObject>()
        .inject("actorManager", &LocationShot::actorManager_)
        .inject("effectManager", &LocationShot::effectManager_)
        .inject("bullets", &LocationShot::bullets_)
        .inject("soundManager", &LocationShot::soundManager_);
}

void LocationShot::setContent(const LocationCard& initiator, const LocationCard* target, std::optional<Point> coords,
                              double speed) {
    const CardRecord& card = initiator.cardInfo();
    const BulletCSV& bullet = *bullets_->getBy(card.missileSource);
    const ILocationConverter& heights = converter();
    // The side is copied because the shooter may be gone by the time the explosion needs it.
    isBottom_ = initiator.isBottom();
    targetId_ = target ? std::optional(target->id()) : std::nullopt;
    targetPosition_ = coords.value_or(Point{});
    // The target's place wins over `coords`, and it must be settled before `muzzleOf` uses it to
    // aim.
    if (target) targetPosition_ = target->positionFloat();
    explosion_ = bullet.explosion;
    soundHit_ = bullet.soundHit;
    // A shot at a bare point ends at height 0, on the ground. Unlike a spell's, the arc is as high
    // as `ballistics` says, whatever the distance.
    flight_ = {.start = muzzleOf(initiator, targetPosition_),
               .speed = speed,
               .startHeight = heights.localPixelYToPosition(card.projectileZ),
               .endHeight = target ? heights.localPixelYToPosition(target->cardInfo().projectileTargetZ) : 0,
               .arcHeight = double(bullet.ballistics),
               .disposeDelay = bullet.disposeDelay / MILLISECONDS};

    animation().setup(card.missileSource);
    setPositionFloat(flight_.start);
}

void LocationShot::advanceTime(double time) {
    // When the target can't be found any more, the last known position stays and the shot flies on
    // to it.
    if (const LocationCard* target = targetId_ ? actorManager_->getById(*targetId_) : nullptr)
        targetPosition_ = target->positionFloat();
    const Flight::Phase phase = flight_.advance(*this, targetPosition_, time);
    if (phase == Flight::Phase::Arriving) arrive();
    if (phase == Flight::Phase::Over) dispose();
}

void LocationShot::arrive() {
    if (!explosion_.empty()) effectManager_->explosion(explosion_, targetPosition_, isBottom_);
    if (!soundHit_.empty()) soundManager_->getChannel(modules::Channel::FX).play(soundHit_);
}

void FightShotManager::describe(Describe<FightShotManager>& type) {
    type.base<LocationManager, IAnimatable>()
        .inject("actorManager", &FightShotManager::actorManager_)
        .inject("factory", &FightShotManager::factory_);
}

void FightShotManager::shot(const Missile& data) {
    const ILocationConverter& converter = location().converter();
    const std::optional<Point> coords = converter.receive(data.coords);
    const LocationCard* shooter = actorManager_->getById(data.fromObjectId);
    // Coordinates take precedence: if the data has them, the target id is ignored and the shot
    // follows nobody. Without either there is nothing to aim at, and no shot is made.
    const LocationCard* target = coords ? nullptr : actorManager_->getById(data.toObjectId);
    if (!shooter || (!coords && !target)) return;
    const Ref<LocationShot> shot = factory_->instantiate<LocationShot>();
    try {
        shot->setContent(*shooter, target, coords, converter.fromServer(data.speed));
    } catch (...) {
        shot->dispose();
        throw;
    }
    // The shot is kept only once it is fully set up, so the manager never advances one without a
    // flight.
    shots_.keep(shot);
}

void FightShotManager::advanceTime(double time) {
    shots_.advanceAll([time](LocationShot& shot) { shot.advanceTime(time); });
}

}
