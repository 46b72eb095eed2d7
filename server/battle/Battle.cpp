/*
 * Runs a battle in steps of 100 ms around a `Field`. Plays come in between steps: `options` says
 * what the hand offers, `placeFor` snaps and checks the point, and `playCard` pays and deploys.
 * `advance` then moves the field, hands out elixir, counts the step, judges the result and returns
 * the reported actions. Accepted plays are kept with their step, which is how `replay` can feed
 * them to a fresh battle at the same moments.
 */
#include "server/battle/Battle.h"

#include "server/core/Lists.h"
#include "server/rules/Rules.h"

namespace server {

namespace {

constexpr int STARTING_ELIXIR = 5;

/// The first of `size` cells whose middle is nearest to `centre`.
int firstCell(double centre, int size) {
    // In cells: a card of size 3 centred on 5.3 gives floor(4.3) = 4, so it covers 4 to 6 with its
    // middle at 5.5. `floor` takes -0.8 to -1, off the board, where a plain cast would make it 0.
    return static_cast<int>(std::floor(centre / board::CELL - size / 2.0 + 0.5));
}

bool footprintsOverlap(const Actor& building, const Card& card, Point centre) {
    const double reach = (building.card->size + card.size) * board::CELL / 2.0;
    return std::abs(building.position.x - centre.x) < reach && std::abs(building.position.y - centre.y) < reach;
}

}

Battle::Battle(const Rules& rules, const Contenders& contenders)
    : rules_(&rules), field_(rules, {contenders[0].ownerId, contenders[1].ownerId}),
      players_{{{contenders[0].ownerId, Hand(contenders[0].deck), STARTING_ELIXIR},
                {contenders[1].ownerId, Hand(contenders[1].deck), STARTING_ELIXIR}}} {
    for (const Side side : SIDES)
        field_.raiseTowers(side, contenders[side].level, contenders[side].towerHpPercent);
}

int Battle::crowns(Side side) const {
    const Side enemy = opponentOf(side);
    // A fallen king is worth all three crowns, even with side towers standing.
    if (!field_.king(enemy)) return MAX_CROWNS;
    return !field_.sideTower(enemy, 0) + !field_.sideTower(enemy, 1);
}

std::vector<Option> Battle::options(Side side) const {
    std::vector<Option> options;
    for (const CardLevel& held : hand(side).ready(step_)) {
        const Card& card = rules_->card(held.id);
        if (card.spell != Spell::Mirror) {
            options.push_back({{&card, held.level, side}, held.id, card.cost});
        } else if (const Card* last = players_[side].lastPlayed) {
            // The mirror's own level is turned into a power, and that into a level of the repeated
            // card. Before the first play there is nothing to repeat, so the mirror is not
            // offered.
            options.push_back({{last, last->levelAt(card.power(held.level)), side}, held.id, last->cost + 1});
        }
    }
    return options;
}

std::optional<Point> Battle::placeFor(Side side, const Card& card, Point point) const {
    if (point.x < 0 || point.x > board::WIDTH || point.y < 0 || point.y > board::HEIGHT) return std::nullopt;
    if (card.kind == Kind::Spell) return point;

    const Point seen = board::seenBy(side, point);
    const int left = firstCell(seen.x, card.size);
    const int top = firstCell(seen.y, card.size);
    const auto stands = [&](int seenLane) {
        // Side 1 sees the board turned by half, so its lane 0 is lane 1 of the field.
        return field_.sideTower(opponentOf(side), side == 0 ? seenLane : 1 - seenLane) != nullptr;
    };
    const std::array<bool, 2> guards = {stands(0), stands(1)};
    for (int column = left; column < left + card.size; ++column) {
        for (int row = top; row < top + card.size; ++row) {
            if (board::isBlocked(column, row) || board::isGuarded(column, row, guards)) return std::nullopt;
        }
    }

    const Point place = board::seenBy(side, Point{left + card.size / 2.0, top + card.size / 2.0} * board::CELL);
    // A unit dropped on a building that its player cannot see yet just steps off it.
    if (card.kind == Kind::Unit) return place;
    for (const Actor& actor : field_.actors()) {
        if (actor.side == side && actor.is(Kind::Building) && footprintsOverlap(actor, card, place))
            return std::nullopt;
    }
    return place;
}

bool Battle::play(Play play) {
    if (over_) return false;
    if (play.cardId == Play::SURRENDER)
        field_.surrender(play.side);
    else if (!playCard(play))
        return false;
    play.step = step_;
    plays_.push_back(play);
    return true;
}

bool Battle::playCard(const Play& play) {
    Player& player = players_[play.side];
    const std::vector<Option> offered = options(play.side);
    const Option* option = findBy(offered, &Option::handCardId, play.cardId);
    // Both refusals come before the first change below, so a refused play costs neither elixir nor
    // card.
    if (!option || option->cost > player.elixir) return false;
    const std::optional<Point> place = placeFor(play.side, *option->card, play.coords.point());
    if (!place) return false;

    player.elixir -= option->cost;
    // For a mirror this is the card it repeated, so a second mirror repeats that card again.
    player.lastPlayed = option->card;
    player.hand.cycle(play.cardId, step_);
    field_.report(actions::CardUsed{player.ownerId, play.cardId});
    field_.deploy(*option, *place);
    return true;
}

actions::List Battle::advance() {
    const std::array<int, 2> made = field_.advance();
    for (const Side side : SIDES) {
        for (int point = 0; point < made[side]; ++point)
            giveElixir(side, true);
    }
    regenerate();
    // Counted before judging: `judge` sees 1800 once 1800 steps have run.
    ++step_;
    judge();
    return field_.takeActions();
}

void Battle::giveElixir(Side side, bool fromCard) {
    // The client adds up whatever it is told, so a point that would spill is not mentioned.
    if (players_[side].elixir >= MAX_ELIXIR) return;
    ++players_[side].elixir;
    field_.report(actions::GiveElixir{players_[side].ownerId, fromCard});
}

void Battle::regenerate() {
    // 2800 ms take 28 steps at the single pace and 14 at the double one, from step 1200 on.
    elixirLeft_ -= STEP_TIME * (step_ >= DOUBLE_ELIXIR_STEP ? 2 : 1);
    if (elixirLeft_ > 0) return;
    elixirLeft_ = ELIXIR_INTERVAL;
    for (const Side side : SIDES)
        giveElixir(side, false);
}

void Battle::judge() {
    const bool kingFell = !field_.king(0) || !field_.king(1);
    // A lead in crowns ends the battle at full time. In extra time the same test ends it as soon
    // as one side gets ahead.
    const bool decided = step_ >= REGULAR_STEPS && crowns(0) != crowns(1);
    over_ = kingFell || decided || step_ >= REGULAR_STEPS + EXTRA_STEPS;
    if (!over_ && step_ >= REGULAR_STEPS) extraTime_ = true;
}

std::vector<actions::List> replay(Battle& battle, const std::vector<Play>& plays) {
    std::vector<actions::List> steps;
    auto next = plays.begin();
    while (!battle.over()) {
        // The plays must be in order of step: one whose step has passed would hold back all after
        // it.
        for (; next != plays.end() && next->step == battle.step(); ++next)
            battle.play(*next);
        steps.push_back(battle.advance());
    }
    return steps;
}

}
