/*
 * Sends the game's requests to Mail.ru through page functions that initilize() installs, and takes
 * the answers through callbacks on the game's element. Portal events arrive the same way, unasked.
 * The names in FUNCTIONS and in addCallbacks() must therefore agree. Beside the page functions
 * works a host::MailRuBridge, made once, whose signals tell that it is ready and that a post was
 * published.
 */
#include "integration/MailRuService.h"

#include "game/application/Environment.h"
#include "game/managers/localization/LocalizationManager.h"
#include "host/PortalClients.h"

namespace integration {

namespace {

/// {0} is the game's element.
constexpr std::string_view FUNCTIONS = R"(
function gameInviteFriend() { mailru.app.friends.invite(); }
mailru.events.listen(mailru.app.events.friendsInvitation, event => {0}.gameInviteStatus(event));
function gameGetAppUsers() {
    mailru.events.listen('mailru.common.friends.getAppUsers', onGetAppUsers);
    mailru.common.friends.getAppUsers(onGetAppUsers);
}
function onGetAppUsers(result) { {0}.onGetAppUsers(result); }
function gameSetSize(width, height) { mailru.app.utils.setHeight(height + 6 + 36); {0}.style.height = height + 'px'; }
mailru.events.listen(mailru.app.events.paymentDialogStatus, event => {0}.paymentDialogStatus(event));
mailru.events.listen(mailru.app.events.incomingPayment, event => {0}.incomingPayment(event));
function pay(objectId, price, product) {
    mailru.app.payments.showDialog({service_id: objectId, service_name: product, mailiki_price: price});
}
function getBalance() { mailru.common.users.getBalance(onGetBalance); }
function onGetBalance(data) { {0}.onGetBalance(data.balance); }
function getPhoto(list) { mailru.common.users.getInfo(onGetAppUsersPhoto, list); }
function onGetAppUsersPhoto(result) { {0}.onGetAppUsersPhoto(result); }
)";

void logBoth(const char* heading, const Value& value) {
    External::log(heading);
    External::log(value);
}

// Makes one value of all the arguments, so an event's single argument is logged as a list of one.
Value listOf(Arguments arguments) {
    return Value::array({arguments.begin(), arguments.end()});
}

// Here the answer is itself the list. A wrong shape is logged and the answer handed on unchanged.
const Value& checkedList(const Value& answer, const std::string& callback) {
    if (!answer.isArray()) External::log("[integration.mailru.MailRuService][" + callback + "] list == null");
    return answer;
}

}

void MailRuService::describe(Describe<MailRuService>& type) {
    type.base<PortalService>().inject("localization", &MailRuService::localization_);
}

void MailRuService::initilize() {
    installFocusHandlers();
    // The script begins to listen for events as soon as it is evaluated, so the callbacks it names
    // are registered before it.
    addCallbacks();
    External::install(formatString(FUNCTIONS, GAME));
    // A second call registers the callbacks and installs the scripts again, but keeps the first
    // bridge with its listener.
    if (bridge_) return;
    bridge_ = make<host::MailRuBridge>(currentHost().page.get());
    // Added before init(), so that the signal cannot be missed.
    bridge_->ready.add({this, [] { External::log("MailRuReady"); }});
    bridge_->init(host::Page::ELEMENT_ID, settings().mailRuPrivateKey);
}

void MailRuService::addCallbacks() {
    External::addCallBack("gameInviteStatus", {this, &MailRuService::onInviteStaus});
    External::addCallBack("paymentDialogStatus", {this, [](Arguments all) { logBoth("ShowHideDialog", listOf(all)); }});
    External::addCallBack("incomingPayment", {this, [](Arguments all) { logBoth("onIncomingPayment", listOf(all)); }});
    ignore({"onGetBalance"});
    External::addCallBack("onGetAppUsers", {this, [](Arguments answer) { checkedList(answer[0], "onGetAppUsers"); }});
    // This is where the answer to getUserData() arrives, by way of the page's getPhoto().
    External::addCallBack("onGetAppUsersPhoto", {this, [this](Arguments answer) {
                                                     takeFirstName(checkedList(answer[0], "onGetAppUsersPhoto"), "uid");
                                                 }});
    ignore({"eventActive", "eventDeActive"});
}

void MailRuService::onInviteStaus(Arguments event) {
    logBoth("MailRuService.onInviteStaus", event[0]);
}

void MailRuService::showPayment(int price, int resourseCount, const std::string& item) {
    if (!External::available()) return;
    // The page's pay() shows these as service_id, mailiki_price and service_name; for 21 gems in
    // Russian the name is "21 Кристалл".
    External::call("pay", item, price, productText(resourseCount));
    leaveFullScreen();
}

std::string MailRuService::getCurrencyPrefix(int amount) const {
    // An amount of 3 gives " мэйлика", and 5 gives " мэйликов".
    return currencyWord(amount, {"мэйлик", "мэйлика", "мэйликов"});
}

void MailRuService::wallPost(const std::string& message) {
    const Value links = Value::array({Value::map({{"text", GO_TO_GAME}, {"href", "link"}})});
    const Value post = Value::map(
        {{"title", title()}, {"text", message}, {"img_url", settings().postPicture}, {"action_links", links}});
    External::log("MailRuService.WallPost");
    // The whole invocation, with the post written into it as a literal, goes as the name, and no
    // arguments follow.
    External::call("mailru.common.stream.post(" + External::literal(post) + ")");
}

void MailRuService::ShareWithFriends() {
    if (!External::available()) return;
    // The listener is in place before the post goes out. Until initilize() has run there is no
    // bridge to listen to.
    if (bridge_) bridge_->streamPublished.add({this, &MailRuService::onStreamPublished});
    wallPost(shareLine());
}

}
