/*
 * Keeps the actors and shots of a battle and carries them through one step at a time. advance lets
 * the actors live, flies the shots, moves the units, buries the dead and reports what changed, and
 * the order matters because later stages read what earlier ones set. What happens is gathered as
 * actions until takeActions empties the list.
 */
#include "server/battle/Field.h"

#include "server/battle/Movement.h"
#include "server/core/Lists.h"
#include "server/rules/Rules.h"

#include <numbers>

namespace server {

namespace {

constexpr int RAGE_PACE = 40;
constexpr int SLOW_PACE = 35;
constexpr int DECAY_INTERVAL = 500;
constexpr int FIRST_SPAWN_DELAY = 1000;
constexpr int DEATH_SPAWN_DEPLOY_TIME = 400;

/// A shove smaller than this waits until it has added up.
constexpr double NOTICEABLE_SHOVE = 4;

void countDown(int& left) {
    left = std::max(0, left - STEP_TIME);
}

// True in the one step per interval in which the age reaches or passes a multiple of it. An
// interval of 0 means never.
bool every(int interval, const Actor& actor) {
    return interval > 0 && actor.age % interval < STEP_TIME;
}

void decay(Actor& building) {
    const int lifeTime = building.card->lifeTime;
    if (!lifeTime || !every(DECAY_INTERVAL, building)) return;
    // Subtracting two rounded totals keeps rounding errors from adding up: 1000 hit points over a
    // life of 30000 fall by 16 at age 500, then by 17 at 1000 and again at 1500.
    const auto lostBy = [&](int age) { return static_cast<int>(std::int64_t{building.maxHp} * age / lifeTime); };
    building.hp -= lostBy(building.age) - lostBy(building.age - DECAY_INTERVAL);
}

/// Degrees anticlockwise from the right, as seen on a screen.
int angleOf(Point heading) {
    // y grows downwards, hence the minus. Adding 360 lifts negative angles: a heading straight
    // down gives -90 and so 270.
    return static_cast<int>(std::lround(std::atan2(-heading.y, heading.x) * 180 / std::numbers::pi) + 360) % 360;
}

}

const Actor* Field::find(int id) const {
    return findBy(actors_, &Actor::id, id);
}

// Ids start at 1, so 0 finds nobody, and neither does the id of an actor already buried.
Actor* Field::edit(int id) {
    return findBy(actors_, &Actor::id, id);
}

const Actor* Field::king(Side side) const {
    for (const Actor& actor : actors_) {
        if (actor.side == side && actor.card->tower == Tower::King) return &actor;
    }
    return nullptr;
}

const Actor* Field::sideTower(Side side, int lane) const {
    for (const Actor& actor : actors_) {
        if (actor.side == side && actor.card->tower == Tower::Side && board::laneOf(actor.position) == lane)
            return &actor;
    }
    return nullptr;
}

const Actor* Field::objective(Side side, int lane) const {
    const Actor* tower = sideTower(opponentOf(side), lane);
    return tower ? tower : king(opponentOf(side));
}

// Counts actors whose edge touches the circle, and also those at 0 hit points that are not buried
// yet. The pointers hold until an actor is erased.
std::vector<Actor*> Field::within(Side side, Point centre, double radius) {
    std::vector<Actor*> found;
    for (Actor& actor : actors_) {
        if (actor.side == side && !actor.is(Kind::Spell) &&
            distance(actor.position, centre) <= radius + actor.card->radius)
            found.push_back(&actor);
    }
    return found;
}

Actor& Field::add(const Source& source, Point position) {
    Actor& actor = actors_.emplace_back(Actor{source});
    actor.id = ++lastId_;
    actor.position = actor.reportedPosition = position;
    // At least 1, or a card without hit points would be buried at the end of the step.
    actor.hp = actor.maxHp = actor.reportedHp = std::max(1, source.scaled(source.card->hp));
    actor.spawnLeft = FIRST_SPAWN_DELAY;
    return actor;
}

void Field::raiseTowers(Side side, int level, int hpPercent) {
    const auto raise = [&](Tower kind, Point place) {
        const Card& card = rules_->tower(kind);
        Actor& tower = add({&card, card.levelAt(level), side}, board::seenBy(side, place));
        tower.hp = tower.maxHp = tower.reportedHp = tower.hp * hpPercent / 100;
        tower.asleep = kind == Tower::King;
    };
    raise(Tower::King, board::KING);
    for (const double lane : board::LANES)
        raise(Tower::Side, {lane, board::SIDE_TOWER_Y});
}

void Field::deploy(const Source& source, Point point) {
    if (source.card->kind == Kind::Spell) return cast(source, point);
    spawn(source, source.card->count, point, source.card->deployTime, true);
}

void Field::surrender(Side side) {
    if (const Actor* tower = king(side)) edit(tower->id)->hp = 0;
}

void Field::spawn(const Source& source, int count, Point centre, int deployTime, bool byPlayer) {
    actions::Spawn action{.ownerId = ownerIds_[source.side],
                          .type = static_cast<int>(source.card->kind),
                          .actorId = source.card->id,
                          .level = source.level,
                          .isUserAction = byPlayer,
                          .deployTime = deployTime,
                          .deployTimeLeft = deployTime};
    for (const Point offset : formation(count)) {
        Actor& actor = add(source, standingPlace(*source.card, centre + offset));
        actor.deployLeft = deployTime;
        action.hp = action.maxHp = actor.hp;
        action.objects.push_back({actor.id, Coords::of(actor.position)});
    }
    report(std::move(action));
}

// A count of 0 leaves before the child is looked up. The child's level is derived from the
// parent's power, not copied from its level.
void Field::spawnFrom(const Source& parent, int count, Point centre, int deployTime) {
    if (count == 0) return;
    const Card& child = rules_->card(parent.card->spawns);
    spawn({&child, child.levelAt(parent.card->power(parent.level)), parent.side}, count, centre, deployTime, false);
}

// The actors are visited by index because adding to a deque invalidates iterators, though not
// references. Headings set in live must last until moveUnits and reportChanges have read them.
std::array<int, 2> Field::advance() {
    // Whatever is spawned meanwhile begins to live in the next step.
    for (std::size_t index = 0, count = actors_.size(); index < count; ++index)
        live(actors_[index]);
    for (Shot& shot : shots_)
        fly(shot);
    std::erase_if(shots_, [](const Shot& shot) { return shot.position == shot.goal; });

    moveUnits(actors_);
    buryDead();
    for (Actor& actor : actors_)
        reportChanges(actor);
    return std::exchange(elixirMade_, {});
}

void Field::live(Actor& actor) {
    actor.age += STEP_TIME;
    if (actor.is(Kind::Spell)) return linger(actor);

    decay(actor);
    // The client's animation of a still runs from its spawn at one pace, whatever befalls it.
    if (every(actor.card->elixirInterval, actor)) ++elixirMade_[actor.side];
    updatePace(actor);
    // Deploying takes plain time, whatever the pace, and the actor first acts in the step after
    // this reaches 0.
    if (actor.deployLeft > 0) return countDown(actor.deployLeft);
    if (actor.asleep || actor.pace == 0) return;

    // Reloads, swings and spawns all run on this scaled time, so a change of pace stretches or
    // shortens them alike.
    const int elapsed = STEP_TIME * actor.pace / NORMAL_PACE;
    produce(actor, elapsed);
    fight(actor, elapsed);
}

void Field::updatePace(Actor& actor) {
    // Worked out before the counters fall, so that even an effect shorter than a step is felt for
    // one. Rage and slow together leave 5 above normal, and a stun overrides both.
    const int pace =
        actor.stunLeft ? 0 : NORMAL_PACE + (actor.rageLeft ? RAGE_PACE : 0) - (actor.slowLeft ? SLOW_PACE : 0);
    for (int* left : {&actor.stunLeft, &actor.rageLeft, &actor.slowLeft})
        countDown(*left);
    if (pace == std::exchange(actor.pace, pace)) return;

    if (actor.is(Kind::Unit)) report(actions::MovementSpeed{actor.id, pace});
    report(actions::AttackSpeed{actor.id, pace});
}

void Field::produce(Actor& actor, int elapsed) {
    const Card& card = *actor.card;
    if (!card.spawnInterval || (actor.spawnLeft -= elapsed) > 0) return;
    actor.spawnLeft += card.spawnInterval;
    // Towards the opponent, which is smaller y for side 0: a radius of 100 puts the spawn 150
    // ahead.
    const double ahead = (card.radius + board::CELL / 2.0) * (actor.side == 0 ? -1 : 1);
    spawnFrom(actor, card.spawnCount, actor.position + Point{0, ahead}, 0);
}

void Field::buryDead() {
    const auto isDead = [](const Actor& actor) { return actor.hp <= 0; };
    // One death can cause the next, so the search starts over each time.
    while (const Actor* found = findBy(actors_, isDead, true)) {
        // A copy, because erasing ends the reference. The actor is taken off first, so that die no
        // longer finds it on the board.
        Actor dead = *found;
        std::erase_if(actors_, [&](const Actor& actor) { return actor.id == dead.id; });
        die(dead);
    }
}

// Death damage passes over flying actors, and those it brings down are found by buryDead within
// the same step.
void Field::die(Actor& actor) {
    const Card& card = *actor.card;
    report(actions::ChangeHp{actor.id, 0, actor.hurt});
    if (card.deathDamage) {
        for (Actor* victim : within(opponentOf(actor.side), actor.position, card.deathRadius)) {
            if (!victim->card->flies) hit(actor, actor.scaled(card.deathDamage), *victim);
        }
    }
    spawnFrom(actor, card.deathSpawnCount, actor.position, DEATH_SPAWN_DEPLOY_TIME);
    elixirMade_[actor.side] += card.deathElixir;
    if (const Actor* tower = king(actor.side); tower && card.tower == Tower::Side) edit(tower->id)->asleep = false;
}

void Field::reportChanges(Actor& actor) {
    // Walks are reported in each step, but shoves are measured from the last reported position: at
    // 1.5 a step, nothing is sent until the third makes 4.5.
    if (actor.walked()) {
        report(actions::Move{actor.id, Coords::of(actor.position), angleOf(actor.heading)});
        actor.reportedPosition = actor.position;
    } else if (distance(actor.position, actor.reportedPosition) >= NOTICEABLE_SHOVE) {
        report(actions::Moved{actor.id, Coords::of(actor.position)});
        actor.reportedPosition = actor.position;
    }
    if (actor.hp != std::exchange(actor.reportedHp, actor.hp))
        report(actions::ChangeHp{actor.id, actor.hp, actor.hurt});
    // Cleared last, or the actor would carry an old heading into a step in which fight sets none.
    actor.heading = {};
    actor.hurt = false;
}

}
