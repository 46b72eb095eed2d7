/*
 * Turns a played spell into its effect on the field. A card with a duration is spawned as an actor
 * that linger works for, while the others become entries in shots_ with a SpellSpawn report. burst
 * deals the area damage and the shove, and linger calls it too, so a change there also alters the
 * lingering spells.
 */
#include "server/battle/Field.h"
#include "server/battle/Movement.h"
#include "server/core/Lists.h"

namespace server {

namespace {

constexpr int POISON_INTERVAL = 1000;
constexpr int RAGE_AFTERGLOW = 1000;
constexpr int BARREL_DEPLOY_TIME = 1000;

/// Anything heavier stands its ground against a blast.
constexpr int MAX_KNOCKED_MASS = 8;

}

void Field::cast(const Source& spell, Point point) {
    const Card& card = *spell.card;
    if (card.duration) return spawn(spell, 1, point, 0, true);

    const Actor& caster = *king(spell.side);
    if (card.spell == Spell::Lightning) return callLightning(spell, point, caster.id);
    shots_.push_back({spell, caster.position, point});
    report(actions::SpellSpawn{caster.id, card.id, Coords::of(point), card.bulletSpeed});
}

void Field::callLightning(const Source& spell, Point point, int casterId) {
    const Card& card = *spell.card;
    std::vector<Actor*> victims = within(opponentOf(spell.side), point, card.splash);
    // Ascending, so keepLast leaves the strongest. With 3 strikes and victims at 100, 400, 900 and
    // 1500 hp, the one at 100 is spared.
    sortBy(victims, [](const Actor* victim) { return victim->hp; });
    keepLast(victims, card.strikes);

    // With nobody in reach the cast is still reported once, at the chosen point, but no shot is
    // queued.
    if (victims.empty()) report(actions::SpellSpawn{casterId, card.id, Coords::of(point), card.bulletSpeed});
    for (const Actor* victim : victims) {
        shots_.push_back({spell, victim->position, victim->position, victim->id, spell.scaled(card.damage)});
        report(actions::SpellSpawn{casterId, card.id, Coords::of(victim->position), card.bulletSpeed});
    }
}

void Field::burst(const Source& spell, Point point) {
    const Card& card = *spell.card;
    for (Actor* victim : within(opponentOf(spell.side), point, card.splash)) {
        hit(spell, spell.scaled(card.damage), *victim);
        // A victim exactly at the centre has a zero direction and gets no shove.
        if (victim->is(Kind::Unit) && victim->card->mass <= MAX_KNOCKED_MASS) {
            const Point shove = (victim->position - point).direction() * card.knockBack;
            victim->position = standingPlace(*victim->card, victim->position + shove);
        }
    }
    spawnFrom(spell, card.spawnCount, point, BARREL_DEPLOY_TIME);
}

void Field::linger(Actor& area) {
    const Card& card = *area.card;
    // The age already includes the present step, so this is 0 on the first one. Poison bursts at
    // 0, 1000, 2000 and so on, which needs STEP_TIME to divide POISON_INTERVAL; the others that
    // reach the branch burst once.
    const int lain = area.age - STEP_TIME;
    if (card.spell == Spell::Rage) {
        // Set anew at every step rather than added to, so the remaining rage does not pile up.
        for (Actor* ally : within(area.side, area.position, card.splash))
            ally->rageLeft = RAGE_AFTERGLOW;
    } else if (lain == 0 || (card.spell == Spell::Poison && lain % POISON_INTERVAL == 0)) {
        burst(area, area.position);
    }
    if (area.age >= card.duration) area.hp = 0;
}

}
