/*
 * Applies each kind of server action to the battle: spawning, moving, hurting, attacking, casting,
 * playing cards and changing speeds. Each run method finds the actor, unit or hand that the action
 * names, turns server coordinates into local ones where it moves or aims something, and hands the
 * rest to the injected managers. The commands hold no battle state themselves; what they share is
 * the set of dependencies listed in ActionCommand::describe, which must be injected before a run.
 */
#include "game/locations/fights/actions/ActionCommands.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/Location.h"
#include "game/locations/animations/UnitAnimation.h"
#include "game/locations/components/Health.h"
#include "game/locations/components/MoveComponent.h"
#include "game/locations/fights/LocationFightElixirManager.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/fights/shots/LocationMissile.h"
#include "game/locations/fights/shots/LocationShot.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationBuildManager.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/support/DirectionSupport.h"
#include "game/locations/support/LocationConverter.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::locations {

namespace {

constexpr double PERCENT = 100;
constexpr double HALF_TURN = 180;

using SoundColumn = std::string csv::CardSoundCSV::*;

/// A card without a row, or with an empty cell, is silent.
void playCardSound(modules::SoundManager& sounds, const CardSoundCSVMap& table, int cardId, SoundColumn column) {
    const auto row = table.getById(cardId);
    if (row && !((*row).*column).empty()) sounds.getChannel(modules::Channel::FX).play((*row).*column);
}

}

void ActionCommand::describe(Describe<ActionCommand>& type) {
    type.inject("location", &ActionCommand::location_)
        .inject("converter", &ActionCommand::converter_)
        .inject("actors", &ActionCommand::actors_)
        .inject("units", &ActionCommand::units_)
        .inject("unitManager", &ActionCommand::unitManager_)
        .inject("elixir", &ActionCommand::elixir_)
        .inject("decks", &ActionCommand::decks_)
        .inject("ghosts", &ActionCommand::ghosts_)
        .inject("deploys", &ActionCommand::deploys_)
        .inject("spawns", &ActionCommand::spawns_)
        .inject("missiles", &ActionCommand::missiles_)
        .inject("shots", &ActionCommand::shots_)
        .inject("effects", &ActionCommand::effects_)
        .inject("userManager", &ActionCommand::userManager_)
        .inject("soundManager", &ActionCommand::soundManager_)
        .inject("cardSoundCSVMap", &ActionCommand::cardSoundCSVMap_);
}

void FightActorSpawnCommand::run(const ActorSpawn& action, int) {
    if (action.isUserAction && action.ownerId == userManager_->id) spawns_->userSpawn(action.ownerId, action.actorId);

    // One record serves all objects of the spawn: the common fields are set once, and the loop
    // changes only the id and the place before each add.
    FightActor actor;
    actor.id = action.actorId;
    actor.level = action.level;
    actor.ownerId = action.ownerId;
    actor.hp = action.hp;
    actor.maxHp = action.maxHp;
    actor.deployTime = action.deployTime;
    actor.deployTimeLeft = action.deployTimeLeft;

    Point sum;
    int placed = 0;
    for (const Ref<ActorObject>& object : action.objects) {
        if (!object) continue;
        actor.objectId = object->id;
        actor.coords = object->coords;
        actors_->add(actor);
        // An object without coordinates still becomes an actor, but must not pull the mean below
        // towards zero.
        if (!object->coords) continue;
        sum = sum + *object->coords;
        ++placed;
    }
    // The deploy mark goes to the mean of the placed objects: (2, 4) and (4, 8) give (3, 6). The
    // check on placed also keeps the division from a zero count.
    if (action.isUserAction && placed > 0)
        deploys_->deploy({sum.x / placed, sum.y / placed}, action.ownerId, action.deployTimeLeft, action.deployTime);
    playCardSound(*soundManager_, *cardSoundCSVMap_, action.actorId, &csv::CardSoundCSV::landing);
}

void FightActorMoveCommand::run(const ActorMove& action, int step) {
    const LocationUnit* unit = units_->getById(action.objectId);
    const std::optional<Point> point = converter_->receive(action.coords);
    if (!unit || !point) return;
    MoveComponent& move = unit->move();
    // On a mirrored field the unit faces the opposite way, so an angle of 90 becomes 270. The sum
    // may pass 360, as 300 becomes 480, and goes to getDirection16 like that.
    const double heading = action.angle + (location_->needMirrorCoords() ? HALF_TURN : 0);
    move.enqueue(*point, step, DirectionSupport::getDirection16(heading));
    move.start();
}

// Differs from the move command in calling replace where that one calls enqueue, and in giving no
// direction.
void FightActorMovedCommand::run(const ActorMoved& action, int step) {
    const LocationUnit* unit = units_->getById(action.objectId);
    const std::optional<Point> point = converter_->receive(action.coords);
    if (!unit || !point) return;
    unit->move().replace(*point, step);
    unit->move().start();
}

void FightActorChangeHp::run(const ActorChangeHp& action, int step) {
    // The amount is the hit points that are left, not a difference, so zero or less means death,
    // whatever the damaged flag says. This comes before the lookup, so die is called even for an
    // id that actors_ does not hold.
    if (action.amount <= 0) return actors_->die(action.objectId, step);
    const LocationCard* actor = actors_->getById(action.objectId);
    // An actor may have no health component, in which case nothing changes.
    if (IHealth* health = actor ? actor->health() : nullptr)
        action.damaged ? health->setCurrentFromDamage(action.amount) : health->setCurrent(action.amount);
}

void FightGiveElixirCommand::run(const GiveElixir& action, int) {
    elixir_->addElixir(action.ownerId);
    // Elixir that a card produced leaves the regeneration timing as it is; other elixir restarts
    // it.
    if (!action.fromCard) elixir_->resetRegeneration();
}

void FightActorAttackCommand::run(const ActorAttack& action, int) {
    const LocationCard* attacker = actors_->getById(action.objectId);
    if (!attacker) return;
    // Coordinates in the action win over the enemy's position, and the enemy is looked up only
    // when there are none. If neither gives a place, the attack is still played, with an empty
    // target.
    std::optional<Point> target = converter_->receive(action.coords);
    if (const LocationCard* enemy = target ? nullptr : actors_->getById(action.enemyObjectId))
        target = enemy->positionFloat();

    // An attacker that is not a unit has no path to finish, but goes on to the animation, sound
    // and effect below.
    if (const LocationUnit* unit = units_->getById(action.objectId)) unit->move().goToEnd();
    attacker->animation().attack(action.enemyObjectId, target);
    playCardSound(*soundManager_, *cardSoundCSVMap_, attacker->cardId(), &csv::CardSoundCSV::attack);
    effects_->attack(*attacker);
}

void FightMissileCommand::run(const Missile& action, int) {
    shots_->shot(action);
}

void FightSpellSpawnCommand::run(const SpellSpawn& action, int) {
    const LocationCard* caster = actors_->getById(action.fromObjectId);
    // Without its caster the spell is dropped whole: no missile, no sound and no word to spawns_.
    if (!caster) return;
    if (caster->isUserOwner()) spawns_->userSpawn(caster->ownerId(), action.cardId);
    missiles_->missile(action);
    playCardSound(*soundManager_, *cardSoundCSVMap_, action.cardId, &csv::CardSoundCSV::attack);
}

void FightCardUsedCommand::run(const CardUsed& action, int) {
    DeckQueue* hand = decks_->getDeck(action.ownerId);
    if (!hand) return;
    hand->dequeue(action.cardId);
    // The hand moves on for whichever player used the card, but the log of plays is consulted only
    // when the user takes part in this battle.
    DeckUseCards* plays = location_->isUserPlaying() ? decks_->getUseCards(action.ownerId) : nullptr;
    if (!plays) return;
    const int spawnCardId = plays->cardUsed(action.cardId);
    // The ghost stands for the card that was put down, so for a mirror it is cancelled by the
    // repeated card and not by the mirror's own id. NONE means that no open play matched.
    if (action.ownerId == userManager_->id && spawnCardId != DeckUseCards::NONE) ghosts_->cancelBy(spawnCardId);
}

void FightActorRushCommand::run(const ActorRush& action, int) {
    if (const LocationUnit* unit = units_->getById(action.objectId)) unit->animation().rush();
}

void FightActorChangeMovementSpeedCommand::run(const ActorChangeMovementSpeed& action, int) {
    // The ratio arrives in percent and leaves as a factor: 150 becomes 1.5.
    if (const LocationUnit* unit = units_->getById(action.objectId))
        unit->animation().walkSpeed(action.ratio / PERCENT);
}

void FightActorChangeAttackSpeedCommand::run(const ActorChangeAttackSpeed& action, int) {
    if (const LocationCard* actor = actors_->getById(action.objectId))
        actor->animation().attackSpeed(action.ratio / PERCENT);
}

}
