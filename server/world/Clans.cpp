/*
 * Manages clans: founding, settings, search, invitations, ranks and leaving. Membership is stored
 * in the accounts and not in the Clan, so member lists, ratings and counts are worked out from the
 * accounts each time they are needed. Joining by any route ends in enter, and leaving or being
 * expelled ends in depart, which also finds a new leader or disbands an empty clan. Checks that
 * can fail in several ways return the reason as text, or null, so that the same test can refuse a
 * request or filter a search.
 */
#include "server/world/Clans.h"

#include "server/core/Lists.h"
#include "server/core/Text.h"
#include "server/world/Accounts.h"
#include "server/world/Chat.h"
#include "server/world/PlayerState.h"

#include <fmt/format.h>

namespace server {

namespace {

// The client has these built in.
constexpr int MAX_REQUIRED_RATING = 3000;
// Names are numbered from 1, so the first set runs from badge_1 to badge_63.
constexpr std::pair<std::string_view, int> EMBLEM_SETS[] = {{"badge", 63}, {"flag", 60}};
constexpr std::string_view ANY_REGION = "world";

// Bounds the number that applySettings casts to JoinType, so it has to match the count of that
// enum's values.
constexpr int JOIN_TYPES = 3;
constexpr std::size_t MAX_LISTED = 50;

/// A clan scores half of what its members do.
int clanScore(const World& world, int clanId, int (*scoreOf)(const Account&)) {
    int sum = 0;
    for (const Account* member : membersOf(world, clanId))
        sum += scoreOf(*member);
    // Whole division: a sum of 2501 gives 1250.
    return sum / 2;
}

// Also serves an account that has just left: without a clan the name and icon go out empty and the
// time as 0.
void sendMembership(World& world, const Account& account) {
    const Membership& membership = account.membership;
    const Clan* clan = world.store.clans.find(membership.clanId);
    world.post.send(account.id, "userClanInfo",
                    {{"id", membership.clanId},
                     {"name", clan ? clan->name : ""},
                     {"icon", clan ? clan->icon : ""},
                     {"status", static_cast<int>(membership.rank)},
                     {"timeFromJoinClan", clan ? secondsSince(membership.joinedAt, world.now) : 0}});
}

JsonObject invitationPayload(const World& world, const Invitation& invitation) {
    JsonObject sender = playerSummary(world, world.account(invitation.senderId));
    // The sender may have moved on since.
    sender["clanInfo"] = clanBadge(world, invitation.clanId);
    return {{"sender", std::move(sender)}, {"time", secondsSince(invitation.sentAt, world.now)}};
}

JsonObject memberPayload(const World& world, const Account& member) {
    // Bots have no connection, so their presence is made up from the id: 9 shows as offline, 10
    // and 11 as online.
    const bool online = member.isBot ? member.id % 3 != 0 : world.post.isOnline(member.id);
    return {{"id", member.id},
            {"name", member.name},
            {"status", static_cast<int>(member.membership.rank)},
            {"level", world.levelOf(member)},
            {"arena", world.arenaOf(member)},
            {"rating", member.rating},
            {"donated", member.membership.donated},
            {"received", member.membership.received},
            {"isOnline", online},
            {"lastOnline", online ? 0 : secondsSince(member.lastSeenAt, world.now)}};
}

// Also works for a clan that is not in the store, as clanInfo needs: an id without members gives a
// rating of 0 and an empty list.
JsonObject clanPayload(const World& world, const Clan& clan) {
    const auto members = membersOf(world, clan.id);
    int donated = 0;
    for (const Account* member : members)
        donated += member->membership.donated;
    return {{"id", clan.id},
            {"name", clan.name},
            {"description", clan.description},
            {"icon", clan.icon},
            {"rating", clanRating(world, clan.id)},
            {"type", static_cast<int>(clan.joinType)},
            {"location", clan.region},
            {"tag", fmt::format("#{}", clan.id)},
            {"donated", donated},
            {"requiredRating", clan.requiredRating},
            {"members", jsonList(members, [&](const Account* member) { return memberPayload(world, *member); })}};
}

JsonObject ratingPayload(const World& world, int clanId) {
    return {{"id", clanId}, {"rating", clanRating(world, clanId)}};
}

/// What keeps a player out even with an invitation, or null.
const char* obstacleToEntering(const World& world, const Account& account, const Clan& clan) {
    // The required rating and the need for an invitation are left to obstacleToJoining, as they do
    // not bind an invited player. A closed clan and a full one turn away both.
    if (account.membership.clanId) return "already in a clan";
    if (world.levelOf(account) < world.rules.clans.minLevel) return "the level is too low";
    if (clan.joinType == JoinType::Closed) return "the clan is closed";
    if (std::ssize(membersOf(world, clan.id)) >= world.rules.clans.maxMembers) return "the clan is full";
    return nullptr;
}

void refuseIf(const char* obstacle) {
    require(!obstacle, obstacle);
}

/// The notice comes first: the newcomer gets it with the rest of the chat.
void enter(World& world, int userId, int clanId, Rank rank, const Account* inviter) {
    Account& account = world.store.accounts.edit(userId);
    announce(world, clanId, inviter ? NoticeType::Invited : NoticeType::Joined, account, inviter);
    // Replaces the whole membership, so the donated and received tallies start afresh in the new
    // clan.
    account.membership = {clanId, rank, world.now};
    // From here on the clan's change for today counts what this player gains as a member, not what
    // was gained earlier in the day.
    account.daily.clanStartRating = account.rating;
    // Invitations from other clans lapse too, since a player in a clan cannot accept them.
    account.invitations.clear();
    sendClanState(world, account);
    // Comes after the membership is set, so the rating already includes the newcomer.
    announceRating(world, clanId);
}

void setRank(World& world, int userId, Rank rank) {
    Account& account = world.store.accounts.edit(userId);
    account.membership.rank = rank;
    sendMembership(world, account);
}

void withdrawInvitation(World& world, int userId, int clanId) {
    // Looks before editing, because disband calls this for each account and few need a change.
    if (!findBy(world.account(userId).invitations, &Invitation::clanId, clanId)) return;
    std::erase_if(world.store.accounts.edit(userId).invitations,
                  [&](const Invitation& invitation) { return invitation.clanId == clanId; });
    world.post.send(userId, "clanRemoveInvitations", {{"id", clanId}});
}

// Runs once the last member has gone, so no membership points to the clan. Invitations and stored
// fights still may, and they are cleared before the clan is removed.
void disband(World& world, int clanId) {
    for (const Account* account : world.store.accounts.all())
        withdrawInvitation(world, account->id, clanId);
    // The id may be given out again.
    for (const FightRecord* record : world.store.fights.all()) {
        for (const Side side : SIDES) {
            if (record->fighters[side].clanId == clanId) world.store.fights.edit(record->id).fighters[side].clanId = 0;
        }
    }
    world.store.clans.remove(clanId);
}

void depart(World& world, int userId, const Account* expeller) {
    Account& account = world.store.accounts.edit(userId);
    // Taken out first, so that the member list, the notices and the rating below concern those who
    // stay. The former membership still tells which clan was left and with what rank.
    const Membership former = std::exchange(account.membership, {});
    sendMembership(world, account);
    auto members = membersOf(world, former.clanId);
    // With nobody left there is no one to notify or promote, so the remaining steps are skipped.
    if (members.empty()) return disband(world, former.clanId);

    closeCardRequest(world, former.clanId, userId);
    announce(world, former.clanId, expeller ? NoticeType::Kicked : NoticeType::Left, account, expeller);
    announceRating(world, former.clanId);
    // Other ranks leave no gap; a leader's place has to be filled at once.
    if (former.rank != Rank::Leader) return;

    // The best successor sorts last: players before bots, then the higher rank, then the longer
    // stay, as the negated time is larger for an earlier joining. A player who is an Elder thus
    // takes over ahead of a bot who is a CoLeader.
    sortBy(members, [](const Account* each) {
        return std::tuple(!each->isBot, each->membership.rank, -each->membership.joinedAt);
    });
    setRank(world, members.back()->id, Rank::Leader);
    announce(world, former.clanId, NoticeType::TookOver, *members.back());
}

bool isEmblem(const std::string& icon) {
    for (const auto& [prefix, count] : EMBLEM_SETS) {
        for (int number = 1; number <= count; ++number) {
            // Compares with each full name instead of reading the number, so badge_07 and badge_64
            // both fail.
            if (icon == fmt::format("{}_{}", prefix, number)) return true;
        }
    }
    return false;
}

void applySettings(const Request& request, Clan& clan) {
    const ClanRules& rules = request.world.rules.clans;
    // The client sends the name of its default picture for a clan that has chosen none.
    clan.icon = isEmblem(request.text("icon")) ? request.text("icon") : "";
    clan.joinType = static_cast<JoinType>(request.index("joinType", JOIN_TYPES));
    // The bound itself is excluded, so the added 1 lets the maximum of 3000 through.
    clan.requiredRating = request.index("requiredRating", MAX_REQUIRED_RATING + 1);
    clan.description = cleanedInput(request.text("description"), rules.maxDescriptionLength);
    clan.region = request.text("location");
    require(contains(rules.regions, clan.region), "no such region");
}

void clanCreate(const Request& request) {
    World& world = request.world;
    // The clan is added first because the checks and the settings below work on a Clan, and enter
    // needs its id.
    Clan& clan = world.store.clans.add({.name = cleanedInput(request.text("name"), world.rules.clans.maxNameLength)});
    require(!clan.name.empty(), "no name");
    // Has to come before applySettings: a founder who chooses a closed clan would otherwise be
    // kept out of it.
    refuseIf(obstacleToEntering(world, request.account(), clan));
    applySettings(request, clan);
    spendGold(request.editAccount(), world.rules.clans.creationGold);
    enter(world, request.userId, clan.id, Rank::Leader, nullptr);
}

void clanUpdate(const Request& request) {
    World& world = request.world;
    const Membership& membership = request.account().membership;
    // Also ensures that there is a clan to edit, since an account without one has no rank.
    require(membership.rank >= Rank::CoLeader, "the rank is too low");
    Clan& clan = world.store.clans.edit(membership.clanId);
    applySettings(request, clan);
    // The other members get just the new badge.
    tellClan(world, clan.id, "clanUpdate", clanBadge(world, clan.id).as_object());
}

void clanLeave(const Request& request) {
    require(request.account().membership.clanId, "not in a clan");
    depart(request.world, request.userId, nullptr);
}

/// The member that the request names, who must rank below the sender.
const Account& subordinate(const Request& request) {
    const Account& member = required(request.world.store.accounts.find(request.number("userId")), "no such player");
    const Membership& own = request.account().membership;
    // The test of the sender's own clan matters: two players without a clan both have 0 and would
    // otherwise pass as clanmates.
    require(own.clanId && member.membership.clanId == own.clanId, "not in the same clan");
    // Strictly below, so nobody can promote, demote or expel themselves or an equal.
    require(member.membership.rank < own.rank, "the rank is too low");
    return member;
}

void changeRank(const Request& request, int change, NoticeType notice) {
    World& world = request.world;
    const Account& member = subordinate(request);
    // The member ranks below the sender, so one step up reaches at most the sender's own rank.
    // Leader can therefore come out only when the Leader is the one promoting.
    const auto rank = static_cast<Rank>(static_cast<int>(member.membership.rank) + change);
    // Demoting a plain member would leave them in the clan without a rank; expelling is a separate
    // request.
    require(rank != Rank::None, "at the lowest rank");
    setRank(world, member.id, rank);
    // The old leader steps down in the same request, so the clan does not end up with two.
    if (rank == Rank::Leader) setRank(world, request.userId, Rank::CoLeader);
    announce(world, member.membership.clanId, notice, member, &request.account());
    if (rank == Rank::Leader) announce(world, member.membership.clanId, NoticeType::SteppedDown, request.account());
}

void clanInfo(const Request& request) {
    // The window waits for an answer, also about a clan that is no more.
    const Clan gone{.id = request.number("id"), .region = std::string(ANY_REGION), .joinType = JoinType::Closed};
    require(gone.id > 0, "no such clan");
    const Clan* clan = request.world.store.clans.find(gone.id);
    request.reply("clanInfo", clanPayload(request.world, clan ? *clan : gone));
}

void replyClans(const Request& request, std::vector<const Clan*> clans) {
    const World& world = request.world;
    sortBy(clans, [&](const Clan* clan) { return -clanRating(world, clan->id); });
    // The smaller size is needed because resize would pad a shorter list with null pointers.
    // Cutting after the sort keeps the clans with the highest rating.
    clans.resize(std::min(clans.size(), MAX_LISTED));
    request.reply("clans", {{"items", jsonList(clans, [&](const Clan* clan) { return clanSummary(world, *clan); })}});
}

bool passesFilter(const Request& filter, const Clan& clan) {
    const World& world = filter.world;
    const auto members = std::ssize(membersOf(world, clan.id));
    const std::string region = filter.text("location");
    // Both member bounds are inclusive. With canJoinOnly, a player who is already in a clan finds
    // nothing, as obstacleToJoining then gives a reason for each clan.
    return members >= filter.number("minMembers") && members <= filter.number("maxMembers") &&
           clanRating(world, clan.id) >= filter.number("minRating") &&
           (region.empty() || region == ANY_REGION || region == clan.region) &&
           !(filter.flag("canJoinOnly") && obstacleToJoining(world, filter.account(), clan));
}

void clansSearch(const Request& request) {
    // The name and the sought text are folded alike, so they compare in the same form. An empty
    // text is found in each name and so lists clans by the filter alone.
    const std::string sought = folded(trimmed(request.text("text")));
    const Json* advanced = request.fields.if_contains("advanced");
    // Null if the field is absent or is not an object; the search then goes by name alone.
    const JsonObject* filter = advanced ? advanced->if_object() : nullptr;
    replyClans(request, request.world.store.clans.where([&](const Clan& clan) {
        return folded(clan.name).find(sought) != std::string::npos &&
               (!filter || passesFilter({request.world, request.connection, request.userId, *filter}, clan));
    }));
}

void restate(const Request& request) {
    sendClanState(request.world, request.account());
}

}

std::vector<const Account*> membersOf(const World& world, int clanId) {
    // The test for 0 keeps an id of 0 from gathering the accounts that are in no clan.
    auto members = world.store.accounts.where(
        [&](const Account& account) { return clanId && account.membership.clanId == clanId; });
    // Highest rating first, which is also the order in which clanPayload lists the members.
    sortBy(members, [](const Account* member) { return -member->rating; });
    return members;
}

int clanRating(const World& world, int clanId) {
    return clanScore(world, clanId, [](const Account& member) { return member.rating; });
}

int clanRatingChangeToday(const World& world, int clanId) {
    return clanScore(world, clanId, [](const Account& member) {
        // Counts from the rating at joining if that was today, otherwise from the start of the
        // day. A player who began at 1000, joined at 1100 and now has 1150 adds 50; one without a
        // rating noted at joining adds 150.
        return member.rating - member.daily.clanStartRating.value_or(member.daily.startRating);
    });
}

JsonObject clanSummary(const World& world, const Clan& clan) {
    return {{"id", clan.id},
            {"name", clan.name},
            {"icon", clan.icon},
            {"location", clan.region},
            {"rating", clanRating(world, clan.id)},
            {"membersCount", membersOf(world, clan.id).size()}};
}

// Adds the conditions for coming uninvited to those that hold for everyone.
const char* obstacleToJoining(const World& world, const Account& account, const Clan& clan) {
    if (clan.joinType == JoinType::ByInvitation) return "an invitation is needed";
    if (account.rating < clan.requiredRating) return "the rating is too low";
    return obstacleToEntering(world, account, clan);
}

void sendClanState(World& world, const Account& account) {
    // The payloads go through all members, which is wasted work if nobody receives them.
    if (!world.post.isOnline(account.id)) return;
    sendMembership(world, account);
    const auto payload = [&](const Invitation& invitation) { return invitationPayload(world, invitation); };
    world.post.send(account.id, "clanInvitations", {{"items", jsonList(account.invitations, payload)}});

    const Clan* clan = world.store.clans.find(account.membership.clanId);
    // Without a clan, the membership and the invitations are all there is to send.
    if (!clan) return;
    world.post.send(account.id, "clanRating", ratingPayload(world, clan->id));
    world.post.send(account.id, "clanInfo", clanPayload(world, *clan));
    sendChat(world, account);
}

void announceRating(World& world, int clanId) {
    tellClan(world, clanId, "clanRating", ratingPayload(world, clanId));
}

void joinClan(World& world, int userId, int clanId) {
    const Account& account = world.account(userId);
    // An invitation wins over the open door: its holder skips the required rating and may enter a
    // clan that takes members by invitation.
    if (findBy(account.invitations, &Invitation::clanId, clanId)) return acceptInvitation(world, userId, clanId);
    refuseIf(obstacleToJoining(world, account, required(world.store.clans.find(clanId), "no such clan")));
    enter(world, userId, clanId, Rank::Member, nullptr);
}

void invite(World& world, int senderId, int userId) {
    const Membership& membership = world.account(senderId).membership;
    // Elder or above also implies being in a clan, so the lookup by clanId below has one to find.
    require(membership.rank >= Rank::Elder, "the rank is too low");
    const Account& guest = required(world.store.accounts.find(userId), "no such player");
    // Tests entering and not joining, so a guest below the required rating can still be invited.
    refuseIf(obstacleToEntering(world, guest, world.store.clans.at(membership.clanId)));
    // A repeated invitation is ignored without an error. That leaves at most one per clan for each
    // player, and acceptInvitation can find it by the clan alone.
    if (findBy(guest.invitations, &Invitation::clanId, membership.clanId)) return;

    const Invitation invitation = {membership.clanId, senderId, world.now};
    world.store.accounts.edit(userId).invitations.push_back(invitation);
    world.post.send(userId, "clanInvitation", invitationPayload(world, invitation));
}

void acceptInvitation(World& world, int userId, int clanId) {
    const Account& account = world.account(userId);
    const Invitation& invitation = required(findBy(account.invitations, &Invitation::clanId, clanId), "not invited");
    // Checked again, as the clan may have filled up or closed since the invitation was sent. The
    // clan itself still exists, because disbanding withdraws its invitations.
    refuseIf(obstacleToEntering(world, account, world.store.clans.at(clanId)));
    // The inviter is looked up before enter runs, which clears the list that holds this
    // invitation.
    enter(world, userId, clanId, Rank::Member, &world.account(invitation.senderId));
}

Routes clanRoutes() {
    using R = const Request&;
    return {
        {"clansList", [](R request) { replyClans(request, request.world.store.clans.all()); }},
        {"clansSearch", clansSearch},
        {"clanInfo", clanInfo},
        {"clanCreate", clanCreate, restate},
        {"clanUpdate", clanUpdate, restate},
        {"clanJoin", [](R request) { joinClan(request.world, request.userId, request.number("id")); }, restate},
        {"clanLeave", clanLeave, restate},
        {"clanInvitation", [](R request) { invite(request.world, request.userId, request.number("userId")); }},
        {"clanAcceptInvitation",
         [](R request) { acceptInvitation(request.world, request.userId, request.number("id")); }, restate},
        {"clanRejectInvitation",
         [](R request) { withdrawInvitation(request.world, request.userId, request.number("id")); }},
        {"clanPromoteUser", [](R request) { changeRank(request, +1, NoticeType::Promoted); }, restate},
        {"clanDemoteUser", [](R request) { changeRank(request, -1, NoticeType::Demoted); }, restate},
        {"clanKickUser", [](R request) { depart(request.world, subordinate(request).id, &request.account()); },
         restate},
    };
}

}
