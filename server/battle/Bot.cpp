#include "server/battle/Bot.h"

#include "server/battle/Tactics.h"
#include "server/core/Lists.h"
#include "server/rules/Rules.h"

namespace server {

namespace {

/// The nearest free place to a point, looked for in growing rings.
std::optional<Point> placeNear(const Battle& battle, const Option& option, Point point) {
    constexpr int MAX_RING = 6;
    const double cell = option.side == 0 ? board::CELL : -board::CELL;
    for (int ring = 0; ring <= MAX_RING; ++ring) {
        for (const Point way : {Point{0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, -1}}) {
            if (const auto place = battle.placeFor(option.side, *option.card, point + way * (ring * cell)))
                return place;
        }
    }
    return std::nullopt;
}

}

Skill Skill::teacher() {
    // A rest of about twice the time that a play's elixir takes to come back, so that a beginner who plays now and then
    // has the larger army.
    return {.firstPlay = 150, .reaction = 30, .rest = 250, .scatter = 200, .casts = false};
}

Skill Skill::forArena(int arena) {
    // The first arena's bots rest after a play for longer than its elixir takes to come back, and the second's for
    // nearly as long, so that a newcomer who plays with care wins most of his first fights.
    return {.firstPlay = 30,
            .reaction = std::max(6, 22 - 2 * arena),
            .rest = std::max({6, 36 - 5 * arena, 90 - 35 * arena}),
            .scatter = std::max(0, 160 - 25 * arena)};
}

void Bot::act(Battle& battle) {
    if (battle.step() < nextLook_) return;
    nextLook_ = battle.step() + random_.between(skill_.reaction / 2, skill_.reaction * 3 / 2);

    const std::optional<Plan> plan = choosePlan(battle, side_, skill_.casts, random_);
    if (!plan) return;
    const auto slip = [&] { return static_cast<double>(random_.between(-skill_.scatter, skill_.scatter)); };
    const Point aim = board::keptOnBoard(plan->point + Point{slip(), slip()});
    const std::optional<Point> place = placeNear(battle, plan->option, aim);
    if (place && battle.play({side_, plan->option.handCardId, Coords::of(*place)}))
        nextLook_ = std::max(nextLook_, battle.step() + skill_.rest);
}

std::vector<CardLevel> buildDeck(const Rules& rules, int arena, int power, Random& random) {
    // A card that is far stronger even at level 1 would make the fight unfair.
    constexpr int MAX_POWER_LEAD = 2;
    static const std::vector<Role> PLACES[DECK_SIZE] = {
        {Role::Siege},
        {Role::Fighter},
        {Role::Shooter},
        {Role::Swarm},
        {Role::Spell},
        {Role::Shooter, Role::Swarm},
        {Role::Defence, Role::Investment, Role::Fighter},
        {Role::Spell, Role::Siege, Role::Fighter, Role::Shooter},
    };

    std::vector<CardLevel> deck;
    for (const std::vector<Role>& roles : PLACES) {
        std::vector<int> fitting;
        std::vector<int> others;
        for (const Card& card : rules.cards) {
            if (!card.collectible() || card.arena > arena || findBy(deck, &CardLevel::id, card.id)) continue;
            if (card.power(1) > power + MAX_POWER_LEAD) continue;
            (contains(roles, card.role) ? fitting : others).push_back(card.id);
        }
        const Card& card = rules.card(random.pick(fitting.empty() ? others : fitting));
        deck.push_back({card.id, card.levelAt(power)});
    }
    random.shuffle(deck);
    return deck;
}

void playOut(Battle& battle, Skill skill, Random& random) {
    std::array<Bot, 2> bots = {Bot(0, skill, random.next()), Bot(1, skill, random.next())};
    while (!battle.over()) {
        // Whoever plays second in a step sees the first one's card, so they take turns at it.
        bots[battle.step() % 2].act(battle);
        bots[1 - battle.step() % 2].act(battle);
        battle.advance();
    }
}

}
