/*
 * Gives the game payments, sharing and friend lists through scripts that it installs in the page.
 * A request calls an installed function, that function calls `FB`, and the answer comes back later
 * through a callback on the game's element. So initilize() must run before any request, and the
 * names in the scripts must match those of the callbacks. A payment's item is kept in paying_
 * between the request and its answer.
 */
#include "integration/FBSocialService.h"

#include "game/Texts.h"
#include "game/managers/localization/LocalizationManager.h"

namespace integration {

namespace {

// The list is expected under "data". A wrong shape is only logged: the caller still gets the
// value, as a reference to use while the response lives.
const Value& listIn(const Value& response, const std::string& callback) {
    if (!response["data"].isArray())
        External::log("[integration.fb.FBSocialService][" + callback + "] error: list == null");
    return response["data"];
}

}

void FBSocialService::describe(Describe<FBSocialService>& type) {
    type.base<PortalService>().inject("localization", &FBSocialService::localization_);
}

void FBSocialService::initilize() {
    // With item "10" and language "ru", the product is the content server followed by
    // "/fbpurchase/ru/facebook_10.html".
    External::install("function buy(item, language) { FB.ui({method: 'pay', action: 'purchaseitem', product: " +
                      External::literal(settings().fbContentServer) +
                      " + '/fbpurchase/' + language + '/facebook_' + item + '.html'}, onPurchaseCallback); } " +
                      relay("onPurchaseCallback"));
    External::addCallBack("onPurchaseCallback", {this, &FBSocialService::onPurchaseCallback});

    const Value post = Value::map({{"method", "feed"},
                                   {"name", settings().fbPostTitle},
                                   {"link", settings().gamePage},
                                   {"picture", settings().postPicture},
                                   {"description", settings().fbPostLine}});
    External::install("function sharePost() { FB.ui(" + External::literal(post) + ", onSharePostCallback); } " +
                      relay("onSharePostCallback"));
    // The relay calls this name on the element, so it needs a callback even though the answer is
    // not used.
    ignore({"onSharePostCallback"});

    External::install("function friendList() { FB.api('me/friends?fields=installed,name', onFriendListCallback); } " +
                      relay("onFriendListCallback", "onGetAppUsers"));
    External::addCallBack("onGetAppUsers", {this, [](Arguments response) { listIn(response[0], "onGetAppUsers"); }});

    External::install("function friendListPhoto() {"
                      " FB.api('me/friends?fields=installed,first_name,last_name', onFriendListPhotoCallback); } " +
                      relay("onFriendListPhotoCallback", "onGetAppUsersPhoto"));
    External::install("function getUserData() { FB.api('me?fields=id,first_name, last_name', onGetUserDataCallback); }"
                      " function onGetUserDataCallback(response) { console.log('response'); " +
                      std::string(GAME) + ".onGetUserData(response); }");
    installFocusHandlers();
    External::install("function postCustomStory(actionTypeWithHost, objectType, fileURL) {"
                      " console.log('actionTypeWithHost = ' + actionTypeWithHost);"
                      " FB.api(actionTypeWithHost, 'post', {[objectType]: fileURL}, answer => console.log(answer)); }");

    External::addCallBack("onGetAppUsersPhoto", {this, &FBSocialService::onGetAppUsersPhoto});
    // The query asks for "me", so the name is taken without comparing ids.
    External::addCallBack("onGetUserData",
                          {this, [this](Arguments response) { setFirstName(response[0]["first_name"]); }});
    ignore({"eventActive", "eventDeActive"});
}

void FBSocialService::showPayment(int, int, const std::string& item) {
    if (item.empty()) return External::log("[integration.fb.FBSocialService][showPayment] error: item == null");
    if (!External::available()) return;
    // Set only once there is a page to answer; otherwise it would stay set with no dialog open.
    paying_ = item;
    leaveFullScreen();
    External::call("buy", item, language());
}

std::string FBSocialService::getCurrencyPrefix(int) const {
    return " " + localize(Texts::USD);
}

void FBSocialService::getAppUsers() {
    getUserData();
    External::call("friendList");
}

void FBSocialService::onPurchaseCallback(Arguments response) {
    // A "complete" counts only while an item is set, so a repeated one is logged as an error; any
    // other status leaves paying_ as it is.
    if (response[0]["status"] == "complete" && !paying_.empty())
        paying_.clear();
    else
        Log::debug("onPurchaseCallback Error");
}

void FBSocialService::onGetAppUsersPhoto(Arguments response) {
    // Works on a copy of the list, from which users without "installed" are dropped before the
    // player is looked for.
    Value::Array players = listIn(response[0], "onGetAppUsersPhoto").elements();
    std::erase_if(players, [](const Value& user) { return !user["installed"].toBool(); });
    takeFirstName(Value::array(players), "id");
}

}
