#pragma once

#include "server/battle/Bot.h"
#include "server/store/Records.h"

#include <list>

namespace server {

class World;

/// The `ownerId` of the trainer, who has no account.
constexpr int TRAINER_ID = -1;

/// A battle being fought in real time.
struct Match {
    Match(const Rules& rules, FightRecord record) : record(std::move(record)), battle(rules, this->record.contenders) {}

    /// Not in the store until the battle is over.
    FightRecord record;
    Battle battle;
    bool ranked = false;
    Millis startedAt = 0;
    std::vector<Bot> bots;

    /// The players whose clients have the battle loaded. One who is away stays in the fight.
    std::vector<int> watchers;

    /// To be made in the next step.
    std::vector<Play> pending;

    int playerId(Side side) const { return record.contenders[side].ownerId; }
};

/// The search for opponents and the running battles. None of it is saved: a battle that a restart cuts off costs
/// and gives nothing.
class Matches {
public:
    explicit Matches(World& world) : world_(world) {}

    /// The battle that the player is fighting, or null.
    const Match* of(int userId) const;

    // These two take a player who is in a battle back to it instead.
    void startTraining(int userId);
    void startSearch(int userId);

    void stopSearch(int userId);
    void play(int userId, int cardId, Coords coords);
    void surrender(int userId);

    /// Sends the running battle, if there is one, to a client that does not have it. False if there is none.
    bool rejoin(int userId);

    /// The player's client is gone.
    void leave(int userId);

    /// Runs the steps that are due, and settles the battles that are over.
    void tick();

private:
    struct Search {
        int userId;
        Millis since;
    };

    Match* find(int userId);
    Match& start(FightRecord record, bool ranked);
    void startAgainstBot(int userId);
    void runStep(Match& match);
    bool advance(Match& match);
    void settle(const Match& match);

    World& world_;
    std::list<Match> matches_;

    /// There is never a second: it would have been matched with the first.
    std::optional<Search> search_;

    Millis retryAt_ = 0;
};

}
