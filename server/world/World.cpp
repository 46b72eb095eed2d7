/*
 * Runs work on the shared state as transactions: the clock is read once, the work runs, the store
 * commits, and only then do the posted packets leave. The periodic work in `tick` builds on this
 * and starts with the calendar, because that step refreshes the `now` that the later deadlines are
 * compared with.
 */
#include "server/world/World.h"

#include "server/core/Text.h"
#include "server/rules/Catalogue.h"
#include "server/world/Accounts.h"
#include "server/world/Archive.h"
#include "server/world/PlayerState.h"
#include "server/world/Population.h"

namespace server {

namespace {

constexpr Millis BOT_TURN_INTERVAL = 4 * SECOND;
constexpr Millis CALENDAR_RETRY_INTERVAL = SECOND;

}

FixedPacket::FixedPacket(std::string_view name, const JsonObject& payload)
    : frame(packetFrame(name, payload)), checksum(digest(frame)) {}

// Members are built in the order of the header, so the tables and texts are loaded before the two
// fixed packets that are made from them.
World::World(const Options& options, Wire& wire)
    : options(options), rules(options.contentDir / "tables"), texts(options.contentDir / "texts"),
      initialization("initialization", initializationPayload(rules)),
      languages("languages", languagesPayload(rules, texts)), store(options.dataDir), post(wire), random(options.seed),
      matches(*this) {
    if (store.accounts.all().empty()) transact([&] { populate(*this); });
}

void World::transact(const std::function<void()>& work) {
    now = options.clock();
    try {
        work();
        // Posted before the commit, so a failure here still undoes the work along with the
        // packets.
        for (const auto& [id, earlier] : store.accounts.earlier()) {
            if (earlier && post.isOnline(id)) sendChanges(*this, *earlier, account(id));
        }
        store.commit();
    } catch (...) {
        store.undo();
        post.discard();
        throw;
    }
    // Outside the `try`: the changes are committed by now, so a failure here must not lead to an
    // undo.
    post.flush();
}

bool World::attempt(const std::function<void()>& work) {
    try {
        transact(work);
        return true;
    } catch (const std::exception& error) {
        options.log(std::string("error: ") + error.what());
        return false;
    }
}

void World::tick() {
    keepCalendar();
    matches.tick();
    constexpr Millis QUIET = 2 * SECOND, VIEWS_WAIT_AT_MOST = MINUTE;
    // With a request every second the two quiet seconds never come, and the save happens once the
    // oldest view has waited a minute.
    if (!unsavedViews.byFight.empty() && now >= saveRetryAt_ &&
        (now >= lastRequestAt + QUIET || now >= unsavedViews.since + VIEWS_WAIT_AT_MOST))
        saveUnsaved();
    if (now < nextBotTurn_) return;
    // Moved on before the attempt, so a failing turn also waits four seconds instead of running
    // again at the next tick.
    nextBotTurn_ = now + BOT_TURN_INTERVAL;
    attempt([&] { letBotsAct(*this); });
}

// Only `tick` honours `saveRetryAt_`; a direct call tries at once, even shortly after a failure.
void World::saveUnsaved() {
    if (unsavedViews.byFight.empty()) return;
    constexpr Millis RETRY_AFTER = MINUTE;
    // Kept for a later try if the disk refuses them.
    if (attempt([&] { saveViews(*this); }))
        unsavedViews.byFight.clear();
    else
        saveRetryAt_ = now + RETRY_AFTER;
}

void World::keepCalendar() {
    now = options.clock();
    if (today() == keptDay_ || now < calendarRetryAt_) return;
    // Fixed before `attempt`, which reads the clock again: if midnight falls in between, the older
    // day is marked as kept and the next call still starts the new one.
    const int day = today();
    const bool started = attempt([&] {
        for (const Account* stale : store.accounts.where([&](const Account& each) { return each.daily.day < day; }))
            startDay(*this, store.accounts.edit(stale->id));
    });
    // A day that could not be saved is started again, or it would wait for the next midnight.
    if (started)
        keptDay_ = day;
    else
        calendarRetryAt_ = now + CALENDAR_RETRY_INTERVAL;
}

void World::signOut(int userId) {
    if (!post.isOnline(userId)) return;
    post.signOut(userId);
    matches.leave(userId);
    attempt([&] { store.accounts.edit(userId).lastSeenAt = now; });
}

}
