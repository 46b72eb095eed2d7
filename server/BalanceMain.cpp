/*
 * Plays a number of battles between two bots with randomly built decks, and prints how the cards
 * fared. `main` draws both decks, `playOut` fights the battle, and `Survey` adds the outcome to
 * its tallies before the next fight begins; `print` turns them into percentages once at the end.
 * One random generator serves decks and bots alike, so each fight depends on those before it.
 */
#include "server/battle/Bot.h"
#include "server/core/Lists.h"
#include "server/rules/Rules.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <map>

namespace {

using namespace server;

struct Tally {
    int fights = 0;
    double points = 0; ///< 1 for a win, a half for a draw.
    int plays = 0;
};

struct Survey {
    std::map<int, Tally> cards;
    std::map<std::string, int> scores;
    Tally bottomSide;
    int extraTimes = 0;

    void add(const Contenders& contenders, const Battle& battle) {
        const int bottom = battle.crowns(0);
        const int top = battle.crowns(1);
        // Seen from side 0, the bottom: 2:1 gives 1, 1:1 gives 0.5 and 0:3 gives 0.
        const double result = bottom == top ? 0.5 : bottom > top;
        // The higher count comes first, so 1:3 and 3:1 share the row "3:1".
        ++scores[fmt::format("{}:{}", std::max(bottom, top), std::min(bottom, top))];
        ++bottomSide.fights;
        bottomSide.points += result;
        // The flag stays set after a battle has ended, so it can still be read here.
        extraTimes += battle.inExtraTime();
        for (const Side side : SIDES) {
            for (const CardLevel& card : contenders[side].deck) {
                // A card held by both decks counts two fights and one point between them, which
                // draws its rate towards 50%.
                ++cards[card.id].fights;
                cards[card.id].points += side == 0 ? result : 1 - result;
            }
        }
        for (const Play& play : battle.plays())
            ++cards[play.cardId].plays;
    }

    void print(const Rules& rules) const {
        std::vector<std::pair<int, Tally>> rows(cards.begin(), cards.end());
        // The minus puts the highest rate first.
        sortBy(rows, [](const auto& row) { return -row.second.points / row.second.fights; });
        fmt::print("{:24}{:>7}{:>15}\n", "card", "wins", "plays a fight");
        for (const auto& [id, tally] : rows) {
            fmt::print("{:24}{:6.1f}%{:15.1f}\n", rules.card(id).source, 100 * tally.points / tally.fights,
                       1.0 * tally.plays / tally.fights);
        }
        const double percent = 100.0 / bottomSide.fights;
        fmt::print("\nbottom side {:.1f}%, extra time {:.1f}%\n", bottomSide.points * percent, extraTimes * percent);
        for (const auto& [score, count] : scores)
            fmt::print("{} {:5.1f}%\n", score, count * percent);
    }
};

}

int main(int argc, char** argv) try {
    std::filesystem::path tables = GULLHAVEN_SERVER_CONTENT "/tables";
    int fights = 4000;
    int arena = 9;
    int power = 9;
    CLI::App app("Lets bots fight with random decks of one power, and prints how often each card's deck wins.");
    app.option_defaults()->always_capture_default();
    app.add_option("--tables", tables, "The folder of tables");
    app.add_option("--fights", fights)->check(CLI::PositiveNumber);
    app.add_option("--arena", arena, "Decides the cards and the bots' skill")->check(CLI::NonNegativeNumber);
    app.add_option("--power", power)->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const Rules rules(tables);
    // A constant seed lets runs with different tables be compared from the same starting point.
    Random random(1);
    Survey survey;
    for (int fight = 0; fight < fights; ++fight) {
        Contenders contenders;
        for (Contender& contender : contenders)
            contender = {.level = power, .deck = buildDeck(rules, arena, power, random)};
        Battle battle(rules, contenders);
        playOut(battle, Skill::forArena(arena), random);
        survey.add(contenders, battle);
    }
    survey.print(rules);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "gullhaven-balance: {}\n", error.what());
    return 1;
}
