/*
 * Turns calls into request values and hands them to the connection's sender. Nearly every
 * operation passes its fields to `ask`, which wraps them under the operation's name and calls
 * `send`. `initializeUserInfo` goes to `send` directly, since its described object already carries
 * that outer name. Nothing is queued or remembered here and no call returns an answer, so requests
 * reach the sender in the order of the calls. The strings in this file are the wire names:
 * renaming a C++ parameter is harmless, but changing a string changes the protocol.
 */
#include "game/net/ServerRequest.h"

#include "game/application/Environment.h"
#include "game/modules/net/NetConnectionSender.h"
#include "host/Clock.h"
#include "host/Host.h"

namespace game::net {

// These strings name the fields of the record, so they have to stay in step with the protocol and
// not with the member names.
void InitializeUserInfo::describe(Describe<InitializeUserInfo>& type) {
    type.field("clientType", &InitializeUserInfo::clientType)
        .field("language", &InitializeUserInfo::language)
        .field("languages", &InitializeUserInfo::languages)
        .field("osVersion", &InitializeUserInfo::osVersion)
        .field("productModel", &InitializeUserInfo::productModel)
        .field("productBrand", &InitializeUserInfo::productBrand)
        .field("productName", &InitializeUserInfo::productName)
        .field("clientVersion", &InitializeUserInfo::clientVersion)
        .field("maxTexture", &InitializeUserInfo::maxTexture)
        .field("totalMemory", &InitializeUserInfo::totalMemory)
        .field("time", &InitializeUserInfo::time);
}

// The single field bears the operation's name, which gives this object the same outer shape that
// `ask` builds by hand.
void InitializeUserInfoRequest::describe(Describe<InitializeUserInfoRequest>& type) {
    type.field("initializeUserInfo", &InitializeUserInfoRequest::initializeUserInfo);
}

// Declares the constructor's argument, so this has to change together with the constructor's
// signature.
void ServerRequest::describe(Describe<ServerRequest>& type) {
    type.constructor<IConnectionSend&>();
}

// The sender is kept as a weak reference: this object does not own it or keep it alive.
ServerRequest::ServerRequest(IConnectionSend& sender) : sender_(sender) {}

// Every request leaves through here, whether built by `ask` or passed in ready-made, so this is
// the place for anything that must apply to all of them.
void ServerRequest::send(const Value& value) {
    sender_->send(value);
}

// Builds a map with one key, the operation, whose value is the map of fields. `selectCard(7)`
// becomes {"selectCard": {"cardId": 7}}, and an operation without fields, such as `baseInfo()`,
// still carries an empty map: {"baseInfo": {}}.
void ServerRequest::ask(const char* name, Value::Map fields) {
    send(Value::map({{name, Value::map(std::move(fields))}}));
}

// Reads the host's clock anew on each call, so two requests built one after the other can carry
// different times.
int ServerRequest::time() const {
    return toInt(currentHost().clock().now());
}

void ServerRequest::sessionVerification(Text sessionId) {
    ask("sessionVerification", {{"sessionId", sessionId}});
}

// The id travels as `userKey`, the same key that `userAuth` uses for its number, though here it is
// text.
void ServerRequest::authByDevelopers(Text developerId) {
    ask("authByDevelopers", {{"userKey", developerId}});
}

void ServerRequest::authByAndroid(Text deviceId) {
    ask("authByAndroid", {{"deviceId", deviceId}});
}

void ServerRequest::authByIOS(Text deviceId) {
    ask("authByIOS", {{"deviceId", deviceId}});
}

// `authKey` stays in the map even when it has no value, so the set of keys is the same for every
// call.
void ServerRequest::userAuth(int userKey, int authTS, std::optional<Text> authKey, bool isBrowser) {
    ask("userAuth", {{"userKey", userKey}, {"authTS", authTS}, {"authKey", authKey}, {"isBrowser", isBrowser}});
}

void ServerRequest::versionHashes() {
    ask("versionHashes");
}

void ServerRequest::clientTime() {
    ask("clientTime", {{"time", time()}});
}

void ServerRequest::deviceInfo() {
    ask("deviceInfo");
}

// The request must hold an info record, as it is dereferenced without a check; a request made with
// the default argument has none. The caller's record is changed, not a copy of it.
void ServerRequest::initializeUserInfo(InitializeUserInfoRequest& request) {
    // Stamped just before sending, replacing whatever time the caller had set, so a record
    // prepared earlier still goes out with the current time.
    request.initializeUserInfo->time = time();
    send(request);
}

void ServerRequest::baseInfo() {
    ask("baseInfo");
}

void ServerRequest::localizationInfo() {
    ask("localizationInfo");
}

void ServerRequest::getResource() {
    ask("getResource");
}

void ServerRequest::reboot() {
    ask("reboot");
}

void ServerRequest::startTrainingFight() {
    ask("startTrainingFight");
}

void ServerRequest::startSearchFight() {
    ask("startSearchFight");
}

void ServerRequest::stopSearchFight() {
    ask("stopSearchFight");
}

// The point becomes a nested map and is not converted here, so the caller must already have scaled
// and mirrored it. A point of x 350 and y 1200 with card 5 at step 40 gives {"coords": {"x": 350,
// "y": 1200}, "cardId": 5, "step": 40}.
void ServerRequest::useCard(Point coords, int cardId, int step) {
    ask("useCard", {{"coords", Value::map({{"x", coords.x}, {"y", coords.y}})}, {"cardId", cardId}, {"step", step}});
}

void ServerRequest::selectCard(int cardId) {
    ask("selectCard", {{"cardId", cardId}});
}

void ServerRequest::stopFight() {
    ask("stopFight");
}

void ServerRequest::getFightLogs() {
    ask("getFightLogs");
}

void ServerRequest::getFight(int id, bool isTV) {
    ask("getFight", {{"id", id}, {"isTV", isTV}});
}

void ServerRequest::getTVBattles(int arenaLevel) {
    ask("getTVBattles", {{"arenaLevel", arenaLevel}});
}

void ServerRequest::selectDeck(int index) {
    ask("selectDeck", {{"index", index}});
}

void ServerRequest::swapCards(int deckIndex, int cardFromDeckId, int cardToDeckId) {
    ask("swapCards", {{"deckIndex", deckIndex}, {"cardFromDeckId", cardFromDeckId}, {"cardToDeckId", cardToDeckId}});
}

void ServerRequest::upgradeCard(int cardId) {
    ask("upgradeCard", {{"cardId", cardId}});
}

void ServerRequest::startOpen(int position) {
    ask("startOpen", {{"position", position}});
}

void ServerRequest::openChest(int position) {
    ask("openChest", {{"position", position}});
}

void ServerRequest::openFreeVantorChest() {
    ask("openFreeVantorChest");
}

void ServerRequest::openFreeChest() {
    ask("openFreeChest");
}

void ServerRequest::buyCard(int cardId) {
    ask("buyCard", {{"cardId", cardId}});
}

void ServerRequest::buyGold(int count) {
    ask("buyGold", {{"count", count}});
}

// Sends its number as plain `id`, as `buyChest` does; only the operation's name tells the two
// purchases apart.
void ServerRequest::buyGoldChest(int goldId) {
    ask("buyGoldChest", {{"id", goldId}});
}

void ServerRequest::buyChest(int chestId) {
    ask("buyChest", {{"id", chestId}});
}

void ServerRequest::getShopCards() {
    ask("getShopCards");
}

void ServerRequest::updateShop() {
    ask("updateShop");
}

// All the ids go out as one array in a single request, not as a request for each.
void ServerRequest::purchasesTracked(const std::vector<int>& objectIds) {
    ask("purchasesTracked", {{"objectIds", Value::arrayOf(objectIds)}});
}

void ServerRequest::getNotTrackedPurchases(int paymentType) {
    ask("getNotTrackedPurchases", {{"paymentType", paymentType}});
}

// Without a referral the key is still sent, with null as its value.
void ServerRequest::androidPurchase(Text receipt, Text signature, const std::optional<std::string>& referral) {
    ask("androidPurchase", {{"receipt", receipt}, {"signature", signature}, {"referral", referral}});
}

// Unlike the other keys in this file, `object_id` is written with an underscore, and it has to
// stay so to match the wire.
void ServerRequest::applePurchaseVerification(Text objectId, bool test, Text receipt) {
    ask("applePurchaseVerification", {{"object_id", objectId}, {"test", test}, {"receipt", receipt}});
}

// The flags stand in another order here than in the parameters, which does no harm because each
// value is tied to its key: `top(1, true)` sends ratingType 1, isPastSeason true and concise
// false.
void ServerRequest::top(int ratingType, bool isPastSeason, bool concise) {
    ask("top", {{"ratingType", ratingType}, {"concise", concise}, {"isPastSeason", isPastSeason}});
}

void ServerRequest::getStats(int userId) {
    ask("getStats", {{"userId", userId}});
}

void ServerRequest::changeName(Text name) {
    ask("changeName", {{"name", name}});
}

void ServerRequest::claimAchievement(int id) {
    ask("claimAchievement", {{"id", id}});
}

void ServerRequest::settings(Text language, bool sounds, bool music) {
    ask("settings", {{"language", language}, {"sounds", sounds}, {"music", music}});
}

void ServerRequest::clanInfo(int id) {
    ask("clanInfo", {{"id", id}});
}

void ServerRequest::clanCreate(Text name, Text icon, int joinType, int requiredRating, Text location,
                               Text description) {
    ask("clanCreate", {{"name", name},
                       {"icon", icon},
                       {"joinType", joinType},
                       {"requiredRating", requiredRating},
                       {"location", location},
                       {"description", description}});
}

// Takes the same fields as `clanCreate` except the name, and carries no clan id either.
void ServerRequest::clanUpdate(Text icon, int joinType, int requiredRating, Text location, Text description) {
    ask("clanUpdate", {{"icon", icon},
                       {"joinType", joinType},
                       {"requiredRating", requiredRating},
                       {"location", location},
                       {"description", description}});
}

void ServerRequest::clanJoin(int id) {
    ask("clanJoin", {{"id", id}});
}

void ServerRequest::clanLeave() {
    ask("clanLeave");
}

// Names the user to invite, while the accepting and rejecting calls below name the clan, since
// there the invited player is answering.
void ServerRequest::clanInvitation(int userId) {
    ask("clanInvitation", {{"userId", userId}});
}

void ServerRequest::clanAcceptInvitation(int id) {
    ask("clanAcceptInvitation", {{"id", id}});
}

void ServerRequest::clanRejectInvitation(int id) {
    ask("clanRejectInvitation", {{"id", id}});
}

void ServerRequest::clanJoinRequest(int id) {
    ask("clanJoinRequest", {{"id", id}});
}

// Here the clan's side answers, so the applicant is named by user id; `clanJoinRequest` above
// names the clan instead.
void ServerRequest::clanAcceptJoinRequest(int userId) {
    ask("clanAcceptJoinRequest", {{"userId", userId}});
}

void ServerRequest::clanRejectJoinRequest(int userId) {
    ask("clanRejectJoinRequest", {{"userId", userId}});
}

void ServerRequest::clanPromoteUser(int userId) {
    ask("clanPromoteUser", {{"userId", userId}});
}

void ServerRequest::clanDemoteUser(int userId) {
    ask("clanDemoteUser", {{"userId", userId}});
}

void ServerRequest::clanKickUser(int userId) {
    ask("clanKickUser", {{"userId", userId}});
}

void ServerRequest::clanCardsRequest(int cardId) {
    ask("clanCardsRequest", {{"cardId", cardId}});
}

// Names only the user who receives the donation; the request says nothing of the card or the
// amount.
void ServerRequest::clanCardsDonate(int userId) {
    ask("clanCardsDonate", {{"userId", userId}});
}

void ServerRequest::clansList() {
    ask("clansList");
}

// A plain search sends `advanced` as null, not as a filter full of zeros, so the two kinds of
// search remain distinct on the wire. `locationName` is left out of the filter; the location goes
// by its key alone.
void ServerRequest::clansSearch(Text text, const std::optional<AdvancedSearchData>& advanced) {
    Value filter = nullptr;
    if (advanced)
        filter = Value::map({{"minMembers", advanced->minMembers},
                             {"maxMembers", advanced->maxMembers},
                             {"minRating", advanced->minRating},
                             {"location", advanced->locationKey},
                             {"canJoinOnly", advanced->canJoinOnly}});
    ask("clansSearch", {{"text", text}, {"advanced", filter}});
}

void ServerRequest::clanChatMessage(Text text) {
    ask("clanChatMessage", {{"text", text}});
}

}
