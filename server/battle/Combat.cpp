/*
 * Turns an actor's time into blows. fight picks a target, then sets a heading for moveUnits to
 * follow or begins a swing, which strike ends. The blow lands at once or becomes a shot that fly
 * carries on from step to step, and land and hit share out the damage. Hit points are merely
 * subtracted here; the dead stay on the board until buryDead at the end of the step.
 */
#include "server/battle/Field.h"
#include "server/battle/Movement.h"

#include <algorithm>

namespace server {

namespace {

constexpr int SIGHT = 500;
constexpr int SIGHT_OF_BUILDINGS = 620;

/// An attacker follows its target this much beyond its range, so that a shove does not break off a fight.
constexpr int ENGAGED_SLACK = 30;

/// From the end of a walk to the first attack.
constexpr int AIM_TIME = 200;

constexpr int HEAL_RADIUS = 320;
constexpr int BLOWS_PER_HEAT = 5;
constexpr std::array HEAT_FACTORS = {1, 3, 7};

double gapBetween(const Actor& actor, const Actor& target) {
    const int ownRadius = actor.is(Kind::Unit) ? actor.card->radius : 0;
    return distance(actor.position, target.position) - ownRadius - target.card->radius;
}

bool inReach(const Actor& actor, const Actor& target, int slack) {
    const double gap = gapBetween(actor, target);
    return gap <= actor.card->range + slack && (!actor.card->minRange || gap >= actor.card->minRange);
}

bool notices(const Actor& actor, const Actor& target) {
    if (actor.is(Kind::Building)) return inReach(actor, target, 0);
    const int sight = actor.card->targets == Targets::Buildings ? SIGHT_OF_BUILDINGS : SIGHT;
    return gapBetween(actor, target) <= std::max(sight, actor.card->range);
}

int blowOf(const Actor& actor) {
    const int damage = actor.scaled(actor.card->damage);
    if (actor.rushing) return damage * RUSH_FACTOR;
    if (!actor.card->heatsUp) return damage;
    // Integer division makes stages of five blows: the first five on a target do plain damage, the
    // sixth to tenth three times as much and later ones seven times, as strike counts a blow after
    // working out its damage.
    return damage * HEAT_FACTORS[std::min<std::size_t>(actor.blowsOnTarget / BLOWS_PER_HEAT, HEAT_FACTORS.size() - 1)];
}

}

// An engaged actor keeps its target while that is in reach, even if another comes nearer.
// Otherwise the nearest enemy it notices wins, the older one on a tie, and a unit that notices
// nobody makes for its lane's objective.
const Actor* Field::chooseTarget(const Actor& actor) const {
    if (const Actor* held = actor.engaged ? find(actor.targetId) : nullptr;
        held && inReach(actor, *held, ENGAGED_SLACK))
        return held;

    const Actor* nearest = nullptr;
    for (const Actor& other : actors_) {
        if (other.side == actor.side || !canTarget(*actor.card, *other.card) || !notices(actor, other)) continue;
        if (!nearest || gapBetween(actor, other) < gapBetween(actor, *nearest)) nearest = &other;
    }
    if (nearest || actor.is(Kind::Building)) return nearest;
    return objective(actor.side, board::laneOf(actor.position));
}

// The reload runs on during a swing, so attackSpeed spans the time from one swing's start to the
// next.
void Field::fight(Actor& actor, int elapsed) {
    const Card& card = *actor.card;
    actor.reloadLeft -= elapsed;
    if (actor.swinging) {
        if ((actor.swingLeft -= elapsed) <= 0) strike(actor);
        return;
    }

    const Actor* target = chooseTarget(actor);
    if (const int id = target ? target->id : 0; id != std::exchange(actor.targetId, id)) {
        actor.engaged = false;
        actor.blowsOnTarget = 0;
    }
    if (!target || !inReach(actor, *target, actor.engaged ? ENGAGED_SLACK : 0)) {
        actor.engaged = false;
        // Renewed in each step out of reach, so a walker has to aim once it arrives; a rushing or
        // self-destructing one does not.
        actor.reloadLeft = std::max(actor.reloadLeft, actor.rushing || card.selfDestructs ? 0 : AIM_TIME);
        if (!target) return;
        actor.heading = headingTo(actor, *target, actors_);
        if (card.rushDistance && actor.runUp >= card.rushDistance && !std::exchange(actor.rushing, true))
            report(actions::Rush{actor.id});
        return;
    }

    actor.engaged = true;
    if (actor.reloadLeft > 0) return;
    // Added rather than set, so that overshot time counts: 20 too many turn an attackSpeed of 1000
    // into 980.
    actor.reloadLeft += card.attackSpeed;
    actor.swinging = true;
    actor.swingLeft = card.windUp;
    report(actions::Attack{actor.id, target->id, Coords::of(target->position)});
    if (card.windUp == 0) strike(actor);
}

void Field::strike(Actor& actor) {
    const Card& card = *actor.card;
    const int damage = blowOf(actor);
    actor.swinging = actor.rushing = false;
    actor.runUp = 0;
    ++actor.blowsOnTarget;

    if (card.heal) {
        for (Actor* ally : within(actor.side, actor.position, HEAL_RADIUS)) {
            // The fallen are on the board until the step ends and must not be healed back to life.
            if (ally != &actor && ally->is(Kind::Unit) && ally->hp > 0)
                ally->hp = std::min(ally->maxHp, ally->hp + actor.scaled(card.heal));
        }
    }

    Actor* target = edit(actor.targetId);
    if (!target) return;
    if (card.selfDestructs) {
        actor.hp = 0;
    } else if (card.bullet.empty()) {
        land(actor, damage, target, target->position);
    } else {
        // The shot copies its source, so it flies on if the shooter dies. A lobbed one gets target
        // 0, which no actor has, and keeps to the spot aimed at; others follow their target.
        shots_.push_back({actor, actor.position, target->position, card.lobs ? 0 : target->id, damage});
        const auto aim = card.lobs ? std::optional(Coords::of(target->position)) : std::nullopt;
        report(actions::Missile{actor.id, target->id, aim, card.bulletSpeed});
    }
}

void Field::fly(Shot& shot) {
    Actor* target = edit(shot.targetId);
    if (target) shot.goal = target->position;
    const double stride = static_cast<double>(shot.card->bulletSpeed) / STEPS_PER_SECOND;
    // The extra 1 keeps a shot in flight clear of its goal, because advance removes shots whose
    // position equals the goal.
    if (distance(shot.position, shot.goal) > stride + 1) {
        shot.position = shot.position + (shot.goal - shot.position).direction() * stride;
        return;
    }

    shot.position = shot.goal;
    if (shot.card->kind != Kind::Spell) return land(shot, shot.damage, target, shot.goal);
    if (target) return hit(shot, shot.damage, *target);
    burst(shot, shot.goal);
}

// Without splash, a blow whose target is gone is lost; with splash it still strikes whoever is
// near the point.
void Field::land(const Source& source, int damage, Actor* target, Point point) {
    if (!source.card->splash) {
        if (target) hit(source, damage, *target);
        return;
    }
    for (Actor* victim : within(opponentOf(source.side), point, source.card->splash)) {
        if (canTarget(*source.card, *victim->card)) hit(source, damage, *victim);
    }
}

void Field::hit(const Source& source, int damage, Actor& victim) {
    const Card& card = *source.card;
    victim.hp -= victim.card->tower == Tower::None ? damage : damage * card.towerDamagePercent / 100;
    victim.hurt = true;
    victim.asleep = false;
    // The longer time wins, not the sum: a slow of 2000 on a victim with 1500 left makes 2000.
    victim.slowLeft = std::max(victim.slowLeft, card.slowTime);

    if (const int stun = card.spell == Spell::Freeze ? card.duration : card.stunTime) {
        victim.stunLeft = std::max(victim.stunLeft, stun);
        // Breaks off a swing, whose reload stays spent, and takes back the heat built up.
        victim.engaged = victim.swinging = false;
        victim.blowsOnTarget = 0;
    }
}

}
