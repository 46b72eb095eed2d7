#pragma once

#include "server/Options.h"
#include "server/core/Random.h"
#include "server/rules/Rules.h"
#include "server/rules/Texts.h"
#include "server/store/Store.h"
#include "server/world/Matches.h"
#include "server/world/Post.h"

#include <deque>
#include <map>

namespace server {

/// A payload that is the same for everyone, compressed once.
struct FixedPacket {
    FixedPacket(std::string_view name, const JsonObject& payload);

    std::string frame;
    std::string checksum;
};

/// Views of replays, counted at once but saved only at a quiet moment: a count is not worth making the players
/// wait on the disk while they are asking for things. A crash forgets at most the views of the last minute.
struct UnsavedViews {
    std::map<int, int> byFight;
    Millis since = 0; ///< When the oldest of them was counted.
};

/// The steps of a fight, as the client is sent them.
struct Replay {
    std::string fight; ///< The contenders and plays that decide it.
    std::string frame;
};

/// What the features share. They change it only inside `transact`.
class World {
public:
    World(const Options& options, Wire& wire);

    const Options options;
    const Rules rules;
    const Texts texts;
    const FixedPacket initialization;
    const FixedPacket languages;

    Store store;
    Post post;
    Random random;
    Matches matches;

    /// The fights replayed last, the latest last.
    std::deque<Replay> replays;
    UnsavedViews unsavedViews;

    /// When the last request came.
    Millis lastRequestAt = 0;

    /// Stands still during a transaction.
    Millis now = 0;

    /// Runs `work`, saves what it changed and only then sends what it posted, followed by the changes to each
    /// player's wallet, level, rating, chests and achievements. If anything throws, nothing is saved or sent.
    void transact(const std::function<void()>& work);

    /// As `transact`, for work that nobody waits for: a failure is logged and gives false.
    bool attempt(const std::function<void()>& work);

    /// Does what has become due.
    void tick();

    /// Saves what waits for a quiet moment. The server does so before it stops.
    void saveUnsaved();

    /// Starts the accounts' new day, if midnight has passed.
    void keepCalendar();

    /// Ends the session of whoever is logged in as that player.
    void signOut(int userId);

    int today() const { return static_cast<int>(now / DAY); }
    const Account& account(int id) const { return store.accounts.at(id); }
    int levelOf(const Account& account) const { return rules.levelAt(account.experience); }
    int arenaOf(const Account& account) const { return rules.arenaAt(account.rating); }

private:
    int keptDay_ = -1;
    Millis calendarRetryAt_ = 0;
    Millis nextBotTurn_ = 0;
    Millis saveRetryAt_ = 0;
};

}
