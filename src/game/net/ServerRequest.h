#pragma once

#include "game/Prelude.h"

namespace game::modules {
class IConnectionSend;
}

namespace game::net {

struct InitializeUserInfo : Object {
    static void describe(Describe<InitializeUserInfo>& type);

    std::optional<std::string> clientType, language, languages, osVersion, productModel, productBrand, productName,
        clientVersion;
    int maxTexture = 0, totalMemory = 0, time = 0;
};

struct InitializeUserInfoRequest : Object {
    static void describe(Describe<InitializeUserInfoRequest>& type);

    explicit InitializeUserInfoRequest(Ref<InitializeUserInfo> info = nullptr) : initializeUserInfo(std::move(info)) {}

    Ref<InitializeUserInfo> initializeUserInfo;
};

/// The filter of an advanced search for clans.
struct AdvancedSearchData {
    int minMembers = 0, maxMembers = 0, minRating = 0;
    std::optional<std::string> locationKey;
    /// Only for display.
    std::string locationName;
    bool canJoinOnly = false;
};

/// The one place where requests are built: an operation each, named as on the wire. Each leaves at once.
class ServerRequest : public Object {
public:
    using Text = std::string_view;

    static void describe(Describe<ServerRequest>& type);

    explicit ServerRequest(IConnectionSend& sender);

    void send(const Value& value);
    /// Milliseconds since the client started.
    int time() const;

    // One operation a request, named as on the wire. The `id` of a clan request is the clan's.
    void sessionVerification(Text sessionId);
    void authByDevelopers(Text developerId);
    void authByAndroid(Text deviceId);
    void authByIOS(Text deviceId);
    void versionHashes();
    void clientTime();
    void deviceInfo();
    void initializeUserInfo(InitializeUserInfoRequest& request);
    /// A record without a key sends null for it.
    void userAuth(int userKey, int authTS, std::optional<Text> authKey, bool isBrowser);
    void baseInfo();
    void startTrainingFight();
    void localizationInfo();
    /// `coords` are the server's: cells times 100, mirrored for the player's side.
    void useCard(Point coords, int cardId, int step);
    void selectCard(int cardId);
    void selectDeck(int index);
    void swapCards(int deckIndex, int cardFromDeckId, int cardToDeckId);
    void stopFight();
    void buyCard(int cardId);
    void buyGold(int count);
    void buyGoldChest(int goldId);
    void buyChest(int chestId);
    void startSearchFight();
    void stopSearchFight();
    void getFightLogs();
    void getFight(int id, bool isTV);
    void upgradeCard(int cardId);
    void openChest(int position);
    void openFreeVantorChest();
    void openFreeChest();
    void startOpen(int position);
    /// `ratingType` is 0 for players, 1 for clans, 2 and 3 for the local ones.
    void top(int ratingType, bool isPastSeason = false, bool concise = false);
    void getResource();
    void getStats(int userId);
    void changeName(Text name);
    void getShopCards();
    void updateShop();
    void reboot();
    void claimAchievement(int id);
    void getTVBattles(int arenaLevel);
    void clanInfo(int id);
    void clanCreate(Text name, Text icon, int joinType, int requiredRating, Text location, Text description);
    void clanUpdate(Text icon, int joinType, int requiredRating, Text location, Text description);
    void clanJoin(int id);
    void clanLeave();
    void clanInvitation(int userId);
    void clanAcceptInvitation(int id);
    void clanRejectInvitation(int id);
    void clanJoinRequest(int id);
    void clanAcceptJoinRequest(int userId);
    void clanRejectJoinRequest(int userId);
    void clanPromoteUser(int userId);
    void clanDemoteUser(int userId);
    void clanKickUser(int userId);
    void clanCardsRequest(int cardId);
    void clanCardsDonate(int userId);
    void settings(Text language, bool sounds, bool music);
    void clansList();
    void clansSearch(Text text, const std::optional<AdvancedSearchData>& advanced = {});
    void clanChatMessage(Text text);
    void purchasesTracked(const std::vector<int>& objectIds);
    void getNotTrackedPurchases(int paymentType);
    void androidPurchase(Text receipt, Text signature, const std::optional<std::string>& referral = {});
    void applePurchaseVerification(Text objectId, bool test, Text receipt);

private:
    void ask(const char* name, Value::Map fields = {});

    Weak<IConnectionSend> sender_;
};

}
