/*
 * Answers the requests of the start screen, the settings and the player profile. The table at the
 * end maps packet names to handlers, some with a function that sends the true state again after a
 * refusal. Handlers read their fields from the request, change the account through editAccount and
 * throw to refuse, so a check may follow a change. The fixed packets are sent as ready-made
 * frames.
 */
#include "server/core/Lists.h"
#include "server/core/Text.h"
#include "server/world/Accounts.h"
#include "server/world/Clans.h"
#include "server/world/PlayerState.h"
#include "server/world/Shop.h"

#include <limits>

namespace server {

namespace {

void versionHashes(const Request& request) {
    const World& world = request.world;
    request.reply("checkSums", {{"applicationVersion", GULLHAVEN_VERSION},
                                {"sources", world.rules.cardsDigest},
                                {"localization", world.languages.checksum},
                                {"baseInfo", world.initialization.checksum}});
}

// The member is a template argument and not a parameter, so that each instance is a plain function
// that fits Route::Handler.
template <const FixedPacket World::*packet>
void sendFixed(const Request& request) {
    request.world.post.sendFrame(request.connection, (request.world.*packet).frame);
}

void initializeUserInfo(const Request& request) {
    sendUserInfo(request);
    sendHoldings(request);
    sendDecks(request);
    sendShop(request);
    sendDailyCards(request);
    sendClanState(request.world, request.account());
    sendOffers(request);
    // Until the first win the tutorial asks for its fight by itself, and a second "fightInfo" would restart it.
    if (request.account().trainingWins > 0) request.world.matches.rejoin(request.userId);
}

void settings(const Request& request) {
    Preferences& preferences = request.editAccount().preferences;
    preferences.sounds = request.flag("sounds");
    preferences.music = request.flag("music");
    const std::string language = request.text("language");
    // An unknown language code leaves the old language in place, while the two switches are still
    // taken over.
    if (findBy(LANGUAGES, &Language::code, language)) preferences.language = language;
}

void changeName(const Request& request) {
    Account& account = request.editAccount();
    // Sets the flag and tests its former value in one step; a refusal further down undoes it.
    require(!std::exchange(account.renamed, true), "already renamed");
    const std::string asked = request.text("name");
    // Cleaned without a length limit, so that a long name is refused below and not silently cut.
    account.name = cleanedInput(asked, std::numeric_limits<int>::max());
    require(!account.name.empty(), "no name");
    // Refused, it costs the player nothing: the one change is still his, for a name that he typed.
    require(lengthOf(account.name) <= MAX_NAME_LENGTH, "the name is too long");
    // The client already has the name as typed and needs telling only when cleaning has altered
    // it.
    if (account.name != asked) sendUserInfo(request);
}

void getStats(const Request& request) {
    const Account& account = required(request.world.store.accounts.find(request.number("userId")), "no such player");
    // A copy, since sorting the original would reorder the account's own list. The most played
    // card ends up last, and 0 stands for none played.
    std::vector<CardCount> played = account.stats.cardsPlayed;
    sortBy(played, &CardCount::count);
    request.reply("stats", {{"userInfo", playerSummary(request.world, account)},
                            {"wins", account.stats.wins},
                            {"wins3crowns", account.stats.threeCrownWins},
                            {"maxRating", account.stats.bestRating},
                            {"mostPlayedCard", played.empty() ? 0 : played.back().id},
                            {"cardsFound", account.cards.size()},
                            {"cardsDonated", account.stats.cardsDonated},
                            {"fightDeck", toJson(fightDeck(account))}});
}

void claimAchievement(const Request& request) {
    const Rules& rules = request.world.rules;
    Account& account = request.editAccount();
    const Achievement& achievement =
        required(findBy(rules.progress.achievements, &Achievement::id, request.number("id")), "no such achievement");
    // Levels are claimed one at a time and in order: with three completed and one claimed, this
    // request pays for level 2 and the next for level 3.
    const int level = claimedLevels(account, achievement) + 1;
    require(level <= completedLevels(account, achievement), "not completed");

    // An achievement keeps a single claim, holding the highest level claimed, so the earlier one
    // goes before the new one is added.
    std::erase_if(account.claims, [&](const Claim& claim) { return claim.achievementId == achievement.id; });
    account.claims.push_back({achievement.id, level});
    earn(account.gems, achievement.level(level).gems);
    gainExperience(rules, account, achievement.level(level).experience);
}

}

Routes profileRoutes() {
    return {
        {"versionHashes", versionHashes},
        {"clientTime", [](const Request&) {}},
        {"localizationInfo", sendFixed<&World::languages>},
        {"baseInfo", sendFixed<&World::initialization>},
        {"initializeUserInfo", initializeUserInfo},
        {"settings", settings},
        {"changeName", changeName, sendUserInfo},
        {"getStats", getStats},
        {"claimAchievement", claimAchievement, sendHoldings},
    };
}

}
