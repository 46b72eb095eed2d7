/*
 * Fights whole battles and small skirmishes under the shipped rules and checks how they come out.
 * The Battle tests build two decks, let bots or scripted plays act before each advance, and then
 * read crowns, elixir and hands; the Skirmish tests drive a bare Field and read its actors. Chance
 * comes from seeded generators that decks and bots draw from in turn, so an added or moved draw
 * changes the fights after it and can tip the win counts.
 */
#include "server/Client.h"
#include "server/battle/Bot.h"
#include "server/core/Lists.h"

#include <set>

namespace server::test {
namespace {

using namespace ::testing;

// Braced lists are evaluated from left to right, so side 0's deck is drawn first and a seed gives
// the same pair of decks.
Contenders randomDecks(int arena, int power, Random& random) {
    return {{{1, power, 100, buildDeck(rules(), arena, power, random)},
             {2, power, 100, buildDeck(rules(), arena, power, random)}}};
}

/// The deck that a new account is given, shuffled.
std::vector<CardLevel> newAccountDeck(Random& random) {
    std::vector<CardLevel> deck;
    for (const int id : rules().progress.start.deck)
        deck.push_back({id, 1});
    random.shuffle(deck);
    return deck;
}

/// Side 0 holds these cards first, at level 1.
Battle battleWith(const std::vector<std::string_view>& sources) {
    // The fixed seed keeps the cards behind the named ones the same in each run.
    Random random(1);
    Contenders contenders = randomDecks(0, 1, random);
    for (std::size_t index = 0; index < sources.size(); ++index)
        contenders[0].deck[index] = {card(sources[index]).id, 1};
    return Battle(rules(), contenders);
}

// Stops early once the battle is over, so a step beyond the longest battle, such as 9999, means
// "to the end".
void runTo(Battle& battle, int step) {
    while (battle.step() < step && !battle.over())
        battle.advance();
}

/// Watches for units that leave the ground or walk without getting anywhere.
class Umpire {
public:
    // FAIL returns from the enclosing function, which must therefore be void; the first offender
    // ends the inspection, and the caller has to check for the fatal failure itself.
    void inspect(const Battle& battle) {
        constexpr int PATIENCE = 10 * STEPS_PER_SECOND;
        for (const Actor& unit : battle.field().actors()) {
            if (!unit.is(Kind::Unit)) continue;
            // Both helpers give back a lawful point unchanged, so any difference means that the
            // unit stands where it may not. Only flyers are allowed over what is not land.
            const Point lawful =
                unit.card->flies ? board::keptOnBoard(unit.position) : board::keptOnLand(unit.position);
            if (lawful != unit.position) FAIL() << unit.card->source << " is off the ground";
            // References into the map, so the assignments below are kept for the next inspection.
            // The first look at a unit creates its entry.
            auto& [place, since] = lastProgress_[unit.id];
            // The distance is taken from the last recorded place, not from the last inspection: a
            // slow walker still adds up to a cell, while one that sways within a cell does not.
            // Fighting units and those with no pace are excused and start afresh.
            if (unit.engaged || unit.pace == 0 || distance(place, unit.position) > board::CELL) {
                place = unit.position;
                since = battle.step();
            }
            if (battle.step() - since > PATIENCE)
                FAIL() << unit.card->source << " is stuck at " << place.x << ", " << place.y;
        }
    }

private:
    // Unit id to the place where it last made progress and the step of that moment. Steps start
    // again with each battle, so one Umpire serves one fight.
    std::map<int, std::pair<Point, int>> lastProgress_;
};

// The parameter is the arena, which sets the cards, the power, the bots' skill and the seed.
class BotFights : public TestWithParam<int> {};

TEST_P(BotFights, AllEndWithNobodyStuckAndNeitherSideFavoured) {
    constexpr int FIGHTS = 100;
    const int arena = GetParam();
    Random random(arena);
    std::set<std::size_t> actionTypes;
    std::array<int, 2> wins{};
    for (int fight = 0; fight < FIGHTS; ++fight) {
        // Power grows with the arena: 6 in arena 2, 13 in arena 9.
        Battle battle(rules(), randomDecks(arena, arena + 4, random));
        std::array bots = {Bot(0, Skill::forArena(arena), random.next()),
                           Bot(1, Skill::forArena(arena), random.next())};
        // Both bots act on the same step before the battle advances. The Umpire looks at every
        // fifth step only, which is ample for a patience of ten seconds.
        for (Umpire umpire; !battle.over();) {
            for (Bot& bot : bots)
                bot.act(battle);
            // The index tells which alternative of the variant the action holds; the set gathers
            // them over all the fights of one arena.
            for (const actions::Action& action : battle.advance())
                actionTypes.insert(action.index());
            // Without this wrapper a FAIL would leave inspect alone and the fight would go on.
            if (battle.step() % 5 == 0) ASSERT_NO_FATAL_FAILURE(umpire.inspect(battle)) << "fight " << fight;
        }
        ASSERT_LE(battle.step(), REGULAR_STEPS + EXTRA_STEPS);
        // Adds 1 to the side with more crowns; a draw adds nothing to either.
        for (const Side side : SIDES)
            wins[side] += battle.crowns(side) > battle.crowns(opponentOf(side));
    }
    EXPECT_GE(wins[0] + wins[1], FIGHTS * 3 / 4) << "too many draws";
    // With 100 decided fights between equals, the difference of the wins has a standard deviation
    // of the square root of 100, which is 10; draws make it smaller.
    EXPECT_LE(std::abs(wins[0] - wins[1]), 25) << "two and a half standard deviations";
    // Each kind of action has to turn up at least once per arena, so a new alternative in the
    // variant fails here until the bots' fights bring it about.
    EXPECT_EQ(actionTypes.size(), std::variant_size_v<actions::Action>);
}

INSTANTIATE_TEST_SUITE_P(Arenas, BotFights, Values(2, 5, 9));

TEST(Battle, TheSameSeedGivesTheSameFight) {
    // One generator feeds both the decks and the play, and the recorded plays are compared as
    // JSON.
    const auto fight = [](int seed) {
        Random random(seed);
        Battle battle(rules(), randomDecks(9, 9, random));
        playOut(battle, Skill::forArena(9), random);
        return toJson(battle.plays());
    };
    EXPECT_EQ(fight(1), fight(1));
    // Guards against a seed that is ignored, which the line above would not notice.
    EXPECT_NE(fight(1), fight(2));
}

TEST(Battle, ABeginnerBeatsTheTeacherAndAnIdlerLosesToTheWeakestRankedBot) {
    constexpr int FIGHTS = 20;
    Random random(1);
    int beginnerWins = 0;
    for (int fight = 0; fight < FIGHTS; ++fight) {
        Contenders contenders = randomDecks(0, 1, random);
        Battle idle(rules(), contenders);
        // Only side 1 has a bot; side 0 never plays a card.
        for (Bot bot(1, Skill::forArena(0), random.next()); !idle.over(); idle.advance())
            bot.act(idle);
        EXPECT_GT(idle.crowns(1), idle.crowns(0));

        // The lesson is fought with the deck that a new account is given, two spells and all.
        contenders[0].deck = newAccountDeck(random);
        contenders[1].towerHpPercent = TEACHER_TOWER_PERCENT;
        Battle lesson(rules(), contenders);
        for (Bot teacher(1, Skill::teacher(), random.next()); !lesson.over(); lesson.advance()) {
            // The outcome of a play is not checked: one that is refused is simply a lost turn, as
            // it would be for a beginner.
            teacher.act(lesson);
            // Any card, anywhere on the player's own half, every six seconds.
            if (lesson.step() % 60 == 0)
                lesson.play({0,
                             random.pick(lesson.options(0)).handCardId,
                             {random.between(50, 1750), random.between(1750, 2400)}});
        }
        beginnerWins += lesson.crowns(0) > lesson.crowns(1);
    }
    EXPECT_GE(beginnerWins, FIGHTS - 2);
}

TEST(Battle, TheFirstArenasBotsLeaveASlowCarelessPlayerAChanceThatShrinksArenaByArena) {
    constexpr int FIGHTS = 20;
    // The same skill in all three arenas, so that the bot's skill is what changes from one to the
    // next.
    const Skill newcomer{.firstPlay = 60, .reaction = 40, .rest = 40, .scatter = 300};
    Random random(7);
    std::vector<int> wins;
    for (const int arena : {0, 1, 3}) {
        // Wins are stored by position, not by arena: wins[2] belongs to arena 3.
        wins.push_back(0);
        for (int fight = 0; fight < FIGHTS; ++fight) {
            // Both hold the deck that a new account is given, as the ranked bots copy the player's.
            Battle battle(rules(), {{{1, 1, 100, newAccountDeck(random)}, {2, 1, 100, newAccountDeck(random)}}});
            Bot player(0, newcomer, random.next());
            for (Bot bot(1, Skill::forArena(arena), random.next()); !battle.over(); battle.advance()) {
                player.act(battle);
                bot.act(battle);
            }
            wins.back() += battle.crowns(0) > battle.crowns(1);
        }
    }
    EXPECT_GE(wins[0], FIGHTS * 3 / 4);
    EXPECT_LT(wins[1], wins[0]);
    EXPECT_LT(wins[2], FIGHTS / 5);
}

TEST(Battle, ElixirDoublesInTheLastMinuteAndEqualTowersBringExtraTimeOnce) {
    Battle battle = battleWith({"spell_arrow"});
    // Steps 27 and 28 pin the single rate: the sixth elixir arrives exactly with step 28.
    runTo(battle, 27);
    EXPECT_EQ(battle.elixir(0), 5);
    runTo(battle, 28);
    EXPECT_EQ(battle.elixir(0), 6);

    runTo(battle, DOUBLE_ELIXIR_STEP + 2);
    // A full store holds the countdown at a whole interval. The count after the play relies on
    // starting from there.
    ASSERT_EQ(battle.elixirLeft(), ELIXIR_INTERVAL);
    ASSERT_TRUE(battle.play({0, card("spell_arrow").id, {900, 1600}}));
    runTo(battle, battle.step() + 28);
    // The arrow costs 3, and 28 steps now bring two elixir where they brought one before.
    EXPECT_EQ(battle.elixir(0), MAX_ELIXIR - 3 + 2);

    runTo(battle, REGULAR_STEPS - 1);
    EXPECT_FALSE(battle.inExtraTime());
    battle.advance();
    EXPECT_TRUE(battle.inExtraTime());
    // Nobody fells a tower, so only the limit can end the battle; a second helping of extra time
    // would show as a later step.
    runTo(battle, 9999);
    EXPECT_EQ(battle.step(), REGULAR_STEPS + EXTRA_STEPS);
}

TEST(Battle, ACrownDecidesAtFullTimeOrAtOnceInExtraTimeAndOpensItsLane) {
    // One rocket falls in regular time and one during extra time.
    for (const int castStep : {100, REGULAR_STEPS + 100}) {
        Random random(1);
        Contenders contenders = randomDecks(0, 1, random);
        contenders[1].deck[0] = {card("spell_rocket").id, 1};
        // At 5 percent a single rocket is enough to fell a tower.
        contenders[0].towerHpPercent = 5;
        Battle battle(rules(), contenders);
        runTo(battle, castStep);
        EXPECT_FALSE(battle.placeFor(1, card("fighter_1"), {350, 2050}));
        ASSERT_TRUE(battle.play({1, card("spell_rocket").id, {350, 2550}}));
        runTo(battle, 9999);

        EXPECT_EQ(battle.crowns(1), 1);
        // The crown comes 29 steps after the cast. Cast at 100 it stands at step 129 and the
        // battle still runs to full time; cast 100 steps into extra time it ends the battle at
        // REGULAR_STEPS + 129.
        EXPECT_EQ(battle.step(), std::max(REGULAR_STEPS, castStep + 29));
        // The fallen tower opens its own lane to a limited depth: 2050 is allowed, 2150 is too
        // deep, and the other lane stays shut.
        EXPECT_TRUE(battle.placeFor(1, card("fighter_1"), {350, 2050}));
        EXPECT_FALSE(battle.placeFor(1, card("fighter_1"), {350, 2150}));
        EXPECT_FALSE(battle.placeFor(1, card("fighter_1"), {1450, 2050}));
        EXPECT_FALSE(battle.placeFor(1, card("cannon"), {550, 650})) << "on its own tower";
    }
}

TEST(Battle, TheHandRefillsOnceInTwoSecondsAndTheMirrorRepeatsForOneMore) {
    // The order matters: the first four make the opening hand, and the fifth and sixth are the
    // ones that move up.
    Battle battle =
        battleWith({"mirror", "rogue_1", "spell_bomb", "spell_rage", "kamikadze_1", "rogue_2", "tavern", "pvo"});
    const auto play = [&](const char* source) { return battle.play({0, card(source).id, {950, 2050}}); };
    // There is nothing to repeat before the first play.
    EXPECT_FALSE(play("mirror"));
    EXPECT_TRUE(play("rogue_1"));
    EXPECT_TRUE(play("mirror"));
    // The rogue costs 2 and its repetition 3, which uses up the opening 5.
    EXPECT_EQ(battle.elixir(0), 0);
    EXPECT_FALSE(play("spell_bomb"));
    EXPECT_EQ(battle.field().actors().back().card, &card("rogue_1"));
    // The mirror's copy comes out at level 6, although both cards are held at level 1.
    EXPECT_EQ(battle.field().actors().back().level, 6);

    const auto holds = [&](const char* source, int step) {
        // The list needs a name because findBy returns a pointer into it.
        auto ready = battle.hand(0).ready(step);
        return findBy(ready, &CardLevel::id, card(source).id) != nullptr;
    };
    EXPECT_TRUE(holds("kamikadze_1", 0));
    EXPECT_FALSE(holds("rogue_2", 19));
    EXPECT_TRUE(holds("rogue_2", 20));
    // Two cards were played: the first gap is filled at once, the next card waits until step 20. A
    // lag of 35 at step 5 points to step 40, two refills of 20 steps.
    EXPECT_EQ(battle.hand(0).lag(5), 35);
    EXPECT_EQ(battle.hand(0).order(5)[3].id, card("rogue_2").id);
}

/// A board without towers, where a unit stands still until it sees an enemy.
class Skirmish : public Test {
protected:
    // Returns the id of the newest actor, which for a swarm is one of its members, and 0 on an
    // empty field. It belongs to the card only if the card left an actor.
    int put(Side side, const char* source, Point point) {
        field.deploy({&card(source), 1, side}, point);
        return field.actors().empty() ? 0 : field.actors().back().id;
    }

    // Sums side 0's elixir alone. A time of 0.1 is a single step.
    void run(double seconds) {
        for (int step = 0; step < seconds * STEPS_PER_SECOND; ++step)
            elixir += field.advance()[0];
    }

    // The actor must still be on the field, as find gives null for one that has gone.
    const Actor& actor(int id) const { return *field.find(id); }
    int lost(int id) const { return actor(id).maxHp - actor(id).hp; }
    int count(const char* source) const {
        return static_cast<int>(std::count_if(field.actors().begin(), field.actors().end(),
                                              [&](const Actor& each) { return each.card->source == source; }));
    }

    // Level 1, the level at which put deploys.
    static int damageOf(const char* source) { return card(source).scaled(card(source).damage, 1); }

    Field field{rules(), {1, 2}};
    int elixir = 0;
};

TEST_F(Skirmish, EqualsFellEachOtherInTheSameStep) {
    put(0, "fighter_1", {900, 2300});
    put(1, "fighter_1", {900, 2000});
    run(30);
    EXPECT_THAT(field.actors(), IsEmpty());
}

TEST_F(Skirmish, WalkersCrossByABridgeAndCannotHitFlyers) {
    const int walker = put(0, "fatman_1", {800, 1850});
    const int flyer = put(1, "fugas_1", {900, 1800});
    // Raised so that the walker has something to march on across the river.
    field.raiseTowers(1, 1, 100);
    // Single steps, so that x is read at the moment of crossing.
    while (actor(walker).position.y > board::HEIGHT / 2)
        run(0.1);
    EXPECT_NEAR(actor(walker).position.x, board::LANES[0], board::BRIDGE_HALF_WIDTH);
    EXPECT_EQ(lost(flyer), 0);
}

TEST_F(Skirmish, SplashClearsASwarmThatOverwhelmsASingleHitter) {
    // The two fights are 1200 apart so that they do not mix.
    put(0, "berserk_4", {300, 2300});
    put(1, "crabman_mini_1", {300, 2000});
    put(0, "fatman_1", {1500, 1000});
    put(1, "crabman_mini_1", {1500, 700});
    put(1, "crabman_mini_1", {1500, 700});
    run(12);
    EXPECT_EQ(count("berserk_4"), 1);
    EXPECT_EQ(count("fatman_1"), 0);
    EXPECT_THAT(count("crabman_mini_1"), AllOf(Gt(0), Lt(10)));
}

TEST_F(Skirmish, ARunUpDoublesTheFirstBlow) {
    const int victim = put(1, "crabman_1", {900, 1900});
    put(0, "hero_2", {900, 2500});
    // Stops at the first step with damage, before a second blow can add to it.
    while (!lost(victim))
        run(0.1);
    EXPECT_EQ(lost(victim), 2 * damageOf("hero_2"));
    // One attack interval later just one plain blow has landed: 2 + 1 = 3.
    run(card("hero_2").attackSpeed / 1000.0);
    EXPECT_EQ(lost(victim), 3 * damageOf("hero_2"));
}

TEST_F(Skirmish, BuildingsProduceUntilTheirLifeRunsOut) {
    put(0, "elixir", {350, 2050});
    put(0, "gold_vault", {900, 2000});
    put(0, "bone_grote", {1450, 2050});
    // Half a second before the end, so that the death spawn can be told from the regular ones.
    run(card("bone_grote").lifeTime / 1000.0 - 0.5);
    const int spawned = count("crabman_mini_1");
    EXPECT_GT(spawned, 8);
    run(0.5);
    EXPECT_EQ(count("bone_grote"), 0);
    EXPECT_EQ(count("crabman_mini_1"), spawned + card("bone_grote").deathSpawnCount);
    run(60);
    // Whole intervals within the building's life, plus the single payment when the vault dies.
    EXPECT_EQ(elixir, card("elixir").lifeTime / card("elixir").elixirInterval + card("gold_vault").deathElixir);
}

TEST_F(Skirmish, SpellsHitEnemiesOnlyAndTowersLess) {
    field.raiseTowers(0, 1, 100);
    field.raiseTowers(1, 1, 100);
    const int tower = field.sideTower(1, 0)->id;
    const int big = put(1, "bigbro_1", {350, 900});
    put(1, "crabman_mini_1", {150, 900});
    put(0, "spell_lightning", {350, 800});
    run(0.1);
    EXPECT_EQ(lost(big), damageOf("spell_lightning"));
    EXPECT_EQ(lost(tower), damageOf("spell_lightning") * card("spell_lightning").towerDamagePercent / 100);
    EXPECT_EQ(count("crabman_mini_1"), 4);

    // Cast by the unit's own side: the sum of the losses below leaves no room for poison damage.
    put(1, "spell_poison", {350, 900});
    const int frost = put(0, "spell_freeze", {350, 800});
    run(0.3);
    const Point frozenAt = actor(big).position;
    run(3.5);
    EXPECT_EQ(actor(big).position, frozenAt);
    EXPECT_EQ(lost(big), damageOf("spell_lightning") + damageOf("spell_freeze"));
    put(1, "spell_rage", {350, 900});
    run(2);
    // The freeze has to be gone before rage can show in the pace.
    EXPECT_FALSE(field.find(frost));
    EXPECT_GT(actor(big).pace, NORMAL_PACE);
    EXPECT_TRUE(field.king(1)->asleep);
}

}
}
