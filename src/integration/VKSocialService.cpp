/*
 * Connects the game to the VK page in both directions. initilize installs JavaScript functions in
 * the page and then registers the callbacks through which the page's answers return. The other
 * methods send script that names those functions, so initilize has to run first. Requests do not
 * return their answers: those arrive later in handlers such as onGetAppUsersPhoto.
 */
#include "integration/VKSocialService.h"

#include "game/Texts.h"

namespace integration {

void VKSocialService::describe(Describe<VKSocialService>& type) {
    type.base<PortalService>();
}

void VKSocialService::initilize() {
    installFunctions();
    installFocusHandlers();

    // Names given to ignore have no handler in this class, although the installed scripts still
    // pass some of them as callbacks.
    ignore({"onSettingsChanged", "onCheckIsMember"});
    External::addCallBack("onGetBalance", {this, [](Arguments answer) { External::log("onGetBalance ", answer[0]); }});
    ignore({"onDealsResult"});
    External::addCallBack("onBalanceChanged",
                          {this, [](Arguments answer) { External::log("onBalanceChange ", answer[0]); }});
    External::addCallBack("onGetAppUsers", {this, &VKSocialService::onGetAppUsers});
    External::addCallBack("onGetAppUsersPhoto", {this, &VKSocialService::onGetAppUsersPhoto});
    ignore({"onAppInstalled", "onShareWithFriends", "eventActive", "eventDeActive"});
}

void VKSocialService::installFunctions() {
    // Joins the function's relay with its subscription. For ("onApplicationAdded",
    // "onAppInstalled") the text ends in VK.addCallback('onApplicationAdded', onAppInstalled);
    const auto relayEvent = [](const std::string& event, const std::string& function) {
        return relay(function) + " VK.addCallback('" + event + "', " + function + ");";
    };
    const Value membership = Value::map({{"gid", settings().vkCommunityId}, {"uid", viewerId()}, {"extended", 2}});
    const std::string style = formatString("{0}.style", GAME);
    // In gameGetUserSettings an answer of 7 has bit 256 clear, so the settings box opens; 263 is
    // 256 + 7, so what the box requests includes the tested bit. gameSetSize adds 42 to the
    // window's height only: for a height of 600 the window gets 642 and the game's element 600px.
    const std::string scripts[] = {
        "function pay(item) { VK.callMethod('showOrderBox', {type: 'item', item: item}); }",
        relayEvent("onApplicationAdded", "onAppInstalled"),
        relay("onDealsResult"),
        relayEvent("onGetAppUsers", "onGetAppUsers") + " function gameGetAppUsers() { console.log('gameGetAppUsers'); "
                                                       "VK.api('friends.getAppUsers', {}, onGetAppUsers); }",
        relay("onGetAppUsersPhoto"),
        "function getBalance() { VK.api('getUserBalance', {}, onGetBalance); } " + relay("onGetBalance") +
            relayEvent("onBalanceChanged", "onBalanceChanged"),
        "function gameGetUserSettings() { VK.api('getUserSettings', {}, answer =>"
        " answer.response & 256 ? onSettingsChanged(answer) : VK.callMethod('showSettingsBox', 263)); } " +
            relayEvent("onSettingsChanged", "onSettingsChanged"),
        "function gameCheckIsMember() { VK.api('groups.isMember', " + External::literal(membership) +
            ", onCheckIsMember); } " + relay("onCheckIsMember"),
        "function gameInviteFriend() { VK.callMethod('showInviteBox'); }",
        "function gameSetSize(width, height) { VK.callMethod('resizeWindow', width, height + 6 + 36); " + style +
            ".width = width + 'px'; " + style + ".height = height + 'px'; }",
        "VK.addCallback('onWindowFocus', () => " + style +
            ".visibility = 'visible'); VK.addCallback('onWindowBlur', () => " + style + ".visibility = 'hidden');",
    };
    for (const std::string& script : scripts)
        External::install(script);
}

void VKSocialService::getUserData() {
    const Value question = Value::map({{"uids", viewerId()}, {"fields", "photo_100"}});
    // The answer goes to onGetAppUsersPhoto, the same handler that other photo answers would
    // reach.
    External::call("VK.api('users.get', " + External::literal(question) + ", onGetAppUsersPhoto)");
}

// Only the item reaches the page; the price and the count are ignored.
void VKSocialService::showPayment(int, int, const std::string& item) {
    External::call("pay", item);
    leaveFullScreen();
}

std::string VKSocialService::getCurrencyPrefix(int amount) const {
    return currencyWord(amount, {localize(Texts::VOTE1), localize(Texts::VOTE), localize(Texts::VOTES)});
}

void VKSocialService::showDiscount(const Value&, const Value&) {
    // Without a page there is no order box, and full screen is kept as well.
    if (!External::available()) return;
    showDeals();
    leaveFullScreen();
}

void VKSocialService::shareWithFriends() {
    // The script that post sends refers to onShareCallback by name, so the function has to be
    // installed before it.
    External::install(relay("onShareCallback", "onShareWithFriends"));
    post(shareLine(), "onShareCallback");
}

// The message is escaped as part of a literal, but resultFunction is pasted in as JavaScript
// source. It must be a function's name or an expression such as "() => {}".
void VKSocialService::post(const std::string& message, const std::string& resultFunction) {
    const Value entry =
        Value::map({{"owner_id", viewerId()}, {"message", message}, {"attachments", settings().vkAttachments}});
    External::call("VK.api('wall.post', " + External::literal(entry) + ", " + resultFunction + ", () => {})");
}

void VKSocialService::onGetAppUsers(Arguments answer) {
    const Value& list = answer[0]["response"];
    // A response that is not an array is logged, but does not end the handler.
    if (!list.isArray()) External::log("[integration.vk.VKSocialService][onGetAppUsers] list == null");
    for (const Value& entry : list.elements())
        External::log("list[i] ", entry);
}

void VKSocialService::onGetAppUsersPhoto(Arguments answer) {
    External::log("VKSocialService.onGetAppUsersPhoto");
    External::log(answer[0]);
    const Value& list = answer[0]["response"];
    if (!list.isArray()) External::log("[integration.vk.VKSocialService][onGetAppUsersPhoto] list == null");
    // Entries are matched by "uid", the spelling of the identifier in these answers.
    takeFirstName(list, "uid");
}

}
