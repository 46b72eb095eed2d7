/*
 * Talks to Odnoklassniki in two ways. Dialogs go through client_, and their outcomes come to
 * onCallback(); REST requests are signed by client_, sent by post() and picked up by pollRequest()
 * from the host's polling. One request and one handler are held at a time. The keys come from the
 * launch parameters and the settings, and initilize() has to hand them to client_ before anything
 * is signed. A post to the stream is kept in publishRequest_ and gains its "resig" when the player
 * agrees.
 */
#include "integration/OKSocialService.h"

#include "base/Json.h"
#include "game/application/Environment.h"
#include "game/managers/localization/LocalizationManager.h"
#include "host/Network.h"
#include "host/PortalClients.h"
#include "stage/assets/XmlDocument.h"

#include <cctype>

namespace integration {

namespace {

// The log lines for a dialog's two outcomes, found by the method that the portal's callback names.
struct Dialog {
    std::string_view method, agreed, refused;
};

constexpr Dialog DIALOGS[] = {
    {"showPayment", "пользователь подтвердил оплату", "пользователь отклонил оплату"},
    {"showConfirmation", "пользователь подтвердил действие", "пользователь отклонил действие"},
    {"showInvite", "пользователь пригласил друзей", "пользователь не пригласил друзей"},
};

// Decodes each complete escape once: "%3D" gives "=". A "%" without two hex digits after it stays
// as it is, and so does a "+".
std::string percentDecoded(std::string_view text) {
    const auto isHex = [&](std::size_t at) {
        return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]));
    };
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool escaped = text[at] == '%' && isHex(at + 1) && isHex(at + 2);
        decoded += escaped ? char(toInt(parseInt(text.substr(at + 1, 2), 16))) : text[at];
        if (escaped) at += 2;
    }
    return decoded;
}

/// The portal's page is where its developers look, so a step that fails writes there and goes no further.
void reportingOnPage(const char* heading, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        External::log(heading, error.what());
    }
}

/// Both REST requests write a failure to build them under the heading of the first one.
constexpr const char* REQUEST_ERROR = "[integration.odnoklassniki.OKSocialService][GetAppUsersPhoto] error";

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // What std::isalnum accepts depends on the locale, so bytes from 128 up are ruled out
        // first and each byte of a Cyrillic letter is escaped.
        const bool plain = (byte < 128 && std::isalnum(byte)) || byte == '.' || byte == '_' || byte == '-';
        // The added 0x100 keeps a leading zero: byte 0x0A becomes 0x10A, and without its first
        // digit "0A" is left.
        encoded += plain ? std::string(1, char(byte)) : "%" + toHex(0x100 | byte).substr(1);
    }
    return encoded;
}

}

void OKSocialService::describe(Describe<OKSocialService>& type) {
    type.base<PortalService>().inject("localization", &OKSocialService::localization_);
}

OKSocialService::OKSocialService() : client_(make<host::OkClient>(currentHost().page.get())) {}

// Defined here, where host::Download is a complete type, as unique_ptr must know the type to
// delete it.
OKSocialService::~OKSocialService() = default;

std::string OKSocialService::launchValue(const std::string& key) const {
    std::string value;
    // Decoded as a whole and then cut, so that a value ends at the next "=" or "&" even where it was escaped.
    for (const std::string& pair : StringUtil::split(percentDecoded(parameter("getparams")), "&")) {
        const std::vector<std::string> parts = StringUtil::split(pair, "=");
        // The last pair with the key wins, and a missing key gives an empty string.
        if (parts.size() >= 2 && parts[0] == key) value = parts[1];
    }
    return value;
}

void OKSocialService::initilize() {
    client_->setKeys(launchValue("application_key"), launchValue("session_secret_key"), settings().okSecretKey,
                     launchValue("session_key"));
    External::install("function gameSetSize(width, height) { " + std::string(GAME) +
                      ".style.height = height + 'px'; }");
    installFocusHandlers();
    ignore({"eventActive", "eventDeActive"});
    reportingOnPage("[integration.odnoklassniki.OKSocialService][config] error", [this] {
        // The listener for dialogs is added only once the client has connected, and the one for
        // connecting is in place before connect().
        client_->connected.add({this, [this] { client_->calledBack.add({this, &OKSocialService::onCallback}); }});
        client_->connect(launchValue("apiconnection"));
    });
}

void OKSocialService::onCallback(const std::string& method, const std::string& result, const Value& data) {
    External::log(method);
    for (const Dialog& dialog : DIALOGS)
        if (dialog.method == method) External::log(result == "ok" ? dialog.agreed : dialog.refused);
    // The data of an agreed confirmation completes the request that askToPublish() has signed.
    if (method == "showConfirmation" && result == "ok") publishRequest_.set("resig", data);
}

void OKSocialService::getUserData() {
    reportingOnPage(REQUEST_ERROR, [this] {
        const std::string server = launchValue("api_server");
        // A given api_server must end with a slash, since the file name is joined on as it is.
        post(server.empty() ? "/fb.do?" : server + "fb.do",
             Value::map({{"method", "users.getInfo"},
                         {"uids", viewerId()},
                         {"fields", "uid, pic_1, pic_2, pic_3, first_name, last_name"},
                         {"emptyPictures", "true"}}),
             {this, &OKSocialService::onUsers});
    });
}

void OKSocialService::onUsers(const stage::XmlDocument& answer) {
    for (const pugi::xml_node& user : answer.root().children("user"))
        if (user.child_value("uid") == viewerId()) setFirstName(user.child_value("first_name"));
    External::log("---------------------------");
}

void OKSocialService::getAppUsers() {
    reportingOnPage(REQUEST_ERROR, [this] {
        post(settings().okFriendsAddress, Value::map({{"method", "friends.getAppUsers"}}),
             {this, [](const stage::XmlDocument& answer) {
                  // The friends who play are read, and nothing here has a use for them yet.
                  (void)answer.root().children("uid");
              }});
    });
}

void OKSocialService::post(std::string address, const Value& parameters, Listener<const stage::XmlDocument&> onAnswer) {
    // Leaves the address ready for more parameters: "fb.do" becomes "fb.do?", and "/fb.do?"
    // becomes "/fb.do?&".
    if (address.find('?', 1) == address.npos)
        address += '?';
    else if (!address.ends_with('&'))
        address += '&';

    std::string form;
    // The client signs the raw values; names and values are percent-encoded only afterwards, for
    // the form.
    const Value signedParameters = client_->sign(parameters, false, "XML");
    for (const auto& [name, value] : signedParameters.entries())
        form += (form.empty() ? "" : "&") + percentEncoded(name) + "=" + percentEncoded(value.toString());
    // Request and handler are replaced together, so an answer cannot reach the handler of an
    // earlier request.
    request_ = currentHost().network().fetch(address, form);
    onAnswer_ = std::move(onAnswer);
    currentHost().polled.add({this, &OKSocialService::pollRequest});
}

void OKSocialService::pollRequest() {
    // Does nothing while no request is held, and leaves an unfinished one for the next poll.
    if (!request_ || !request_->poll()) return;
    // Taken out first, so that request_ is empty while the handler runs and a request that the
    // handler starts is kept.
    const std::unique_ptr<host::Download> ended = std::move(request_);
    if (ended->status) External::log(ended->status);
    // A failed request ends here, without a call to the handler.
    if (!ended->error.empty())
        return External::log("[integration.odnoklassniki.OKSocialService][onRequestFailure] " + ended->error);
    try {
        onAnswer_(stage::XmlDocument(ended->bytes));
    } catch (const SyntaxError&) {
        // An answer that is not XML is no answer.
    }
}

void OKSocialService::showPayment(int price, int resourseCount, const std::string& item) {
    // The step may capture by reference, since it runs before reportingOnPage() returns.
    reportingOnPage("[integration.odnoklassniki.OKSocialService][ShowPayment] error", [&] {
        External::log(
            formatString("showPayment {0}{1} resourseCount: {2}", price, getCurrencyPrefix(price), resourseCount));
        client_->showPayment(productText(resourseCount), "", item, price, "кристаллы", "true");
        leaveFullScreen();
    });
}

std::string OKSocialService::getCurrencyPrefix(int amount) const {
    return currencyWord(amount, {"OK", "OKа", "OKов"});
}

void OKSocialService::shareWithFriends() {
    if (!External::available()) return;
    External::log("ShareWithFriends");
    reportingOnPage("[OKSocialService][shareWithFriends] error", [this] { askToPublish(shareLine(), "JSON"); });
}

void OKSocialService::askToPublish(const std::string& message, const std::string& format) {
    const Value picture = Value::map({{"href", "link"}, {"src", settings().postPicture}, {"type", "image"}});
    const Value link = Value::map({{"text", GO_TO_GAME}, {"href", settings().gamePage}});
    const Value request =
        Value::map({{"method", "stream.publish"},
                    {"attachment", toJson(Value::map({{"caption", message}, {"media", Value::array({picture})}}))},
                    {"action_links", toJson(Value::array({link}))},
                    {"message", message}});
    // Signed before the player is asked, because the dialog is given "sig". This also drops the
    // previous post together with its "resig".
    publishRequest_ = client_->sign(request, true, format);
    client_->showConfirmation("stream.publish", message, publishRequest_["sig"]);
}

void OKSocialService::showInviteBox() {
    client_->showInvite(title(), toJson(Value::map({{"direct", settings().gamePage}})));
}

}
