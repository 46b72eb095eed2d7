/*
 * Logs the player in and keeps the login record in storage. auth() takes the stored record if
 * there is one, else the way that fits the configuration or platform. A request that has been sent
 * starts a timer, which is stopped by the server's verdict in setAuthStatus or by the closing of
 * the connection. A refusal deletes the stored record and logs in anew, and an unanswered login
 * gives up the connection. Outcomes are announced both here and on the shared dispatcher.
 */
#include "game/managers/auth/AuthManager.h"

#include "base/Json.h"
#include "common/system/utils/ObjectUtils.h"
#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/Credentials.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/storage/StorageManager.h"
#include "game/net/ServerRequest.h"
#include "host/Host.h"
#include "host/Store.h"

namespace game::managers {

using common::system::utils::ObjectUtils;

namespace {

constexpr double LOGIN_PATIENCE_MS = 20'000;

Ref<UserAuthInfo> recordIn(const Value& data) {
    // Anything but a map counts as no record, so auth() goes on to the other ways instead of
    // failing on it.
    return data.isMap() ? ObjectUtils::toType<Ref<UserAuthInfo>>(data) : nullptr;
}

}

void UserAuthInfo::describe(Describe<UserAuthInfo>& type) {
    type.field("userKey", &UserAuthInfo::userKey)
        .field("authTS", &UserAuthInfo::authTS)
        .field("authKey", &UserAuthInfo::authKey)
        .field("isNewAppUser", &UserAuthInfo::isNewAppUser)
        .field("isBrowser", &UserAuthInfo::isBrowser);
}

void AndroidAuthManager::describe(Describe<AndroidAuthManager>& type) {
    type.base<IDeviceAuthManager>()
        .inject("request", &AndroidAuthManager::request_)
        .inject("logger", &AndroidAuthManager::logger_);
}

bool AndroidAuthManager::auth() {
    try {
        const std::string deviceId = currentHost().store().deviceId();
        // The mask is logged in place of the id, which goes only into the request.
        logger_->note("deviceId: " + std::string(CREDENTIAL_MASK));
        request_->authByAndroid(deviceId);
        // True means that the request was made, not that the player is logged in. On false,
        // authByDevice starts no wait.
        return true;
    } catch (const std::exception& error) {
        logger_->error("[game.managers.auth.andorid.AndroidAuthManager][auth]", &error);
        return false;
    }
}

void AuthManager::describe(Describe<AuthManager>& type) {
    type.base<EventDispatcher>()
        .constructor<ISocketConnection&>()
        .inject("configuration", &AuthManager::configuration_)
        .inject("request", &AuthManager::request_)
        .inject("storage", &AuthManager::storage_)
        .inject("application", &AuthManager::application_)
        .inject("dispatcher", &AuthManager::dispatcher_)
        .inject("device", &AuthManager::device_)
        .inject("logger", &AuthManager::logger_);
}

AuthManager::AuthManager(ISocketConnection& connection)
    : connection_(connection), patience_(make<host::Timer>(currentHost(), LOGIN_PATIENCE_MS, 1)) {
    connection.addEventListener(NetEvent::CLOSE, {this, &AuthManager::onClose});
    patience_->complete.add({this, &AuthManager::onLoginUnanswered});
}

void AuthManager::auth() {
    authorized_ = false;
    // Ends the wait of an earlier attempt, so that its timer cannot cut off this one. The ways
    // below start it again only when they have sent something.
    patience_->reset();
    // The order matters: a stored record wins over everything, and the browser and developer
    // settings come before the platform checks.
    if (const Ref<UserAuthInfo> stored = authData()) {
        sendRecord(*stored);
    } else if (configuration_->isBrowser) {
        authByBrowser();
        logger_->note("authByBrowser");
    } else if (configuration_->isDeveloper) {
        authByDeveloper();
        logger_->note("authByDeveloper");
    } else if (Environment::isIOS()) {
        authByIOS();
        logger_->note("authByIOS");
    } else if (Environment::isAndroid()) {
        authByAndroid();
        logger_->note("authByAndroid");
    } else {
        logger_->alert("incorrect auth selector");
    }
}

void AuthManager::authByBrowser() {
    authorized_ = false;
    // It stays null when the text is not JSON or holds no record. Then an error is logged, nothing
    // is sent and no wait begins.
    Ref<UserAuthInfo> record;
    try {
        record = recordIn(parseJson(application_->parameter("auth_data").value_or(""))["userAuthInfo"]);
    } catch (const SyntaxError&) {
    }
    if (record)
        setAuthInfo(*record);
    else
        logger_->error("the page's auth_data holds no userAuthInfo");
}

void AuthManager::authByDeveloper() {
    authorized_ = false;
    request_->authByDevelopers(configuration_->developerId);
    awaitAnswer();
}

void AuthManager::authByDevice(const char* road) {
    if (device_->auth()) awaitAnswer();
    logger_->note(device_->toString() + ", " + road);
}

void AuthManager::setAuthInfo(const UserAuthInfo& info) {
    const Value record = ObjectUtils::toObject(info);
    // Converting there and back gives authInfo_ an object of its own, apart from the caller's
    // info.
    authInfo_ = ObjectUtils::toType<Ref<UserAuthInfo>>(record);
    // The login is sent before the record is written, so a write that fails cannot hold it back.
    sendRecord(info);
    loginRecord().setValue(record);
}

void AuthManager::sendRecord(const UserAuthInfo& info) {
    request_->userAuth(info.userKey, info.authTS, info.authKey, info.isBrowser);
    awaitAnswer();
}

void AuthManager::awaitAnswer() {
    // Starts from zero each time, so that a second request gets the full 20 seconds and not the
    // rest of the first one's.
    patience_->reset();
    patience_->start();
}

void AuthManager::setAuthStatus(int state) {
    patience_->reset();
    authorized_ = state == AuthState::SUCCESS;
    // The new login is already under way when RE_AUTH is announced.
    if (!authorized_) reAuth();
    announce(state == AuthState::SUCCESS ? AuthEvent::SUCCESS : AuthEvent::RE_AUTH);
}

Storage AuthManager::loginRecord() const {
    return storage_->map(StorageManager::LOGIN_KEY, StorageManager::LOGIN_PROPERTY);
}

Ref<UserAuthInfo> AuthManager::authData() const {
    return recordIn(loginRecord().value());
}

void AuthManager::clearAuth() {
    authorized_ = false;
    // A full disk must not keep the player from logging in.
    guarded([this] { loginRecord().deleteValue(); });
}

void AuthManager::reAuth() {
    // The record has to go first: auth() prefers a stored one and would send the refused record
    // again.
    clearAuth();
    auth();
}

void AuthManager::onClose() {
    // The wait belonged to the connection that has closed; left running, it could end up
    // abandoning the one that follows.
    patience_->reset();
    authorized_ = false;
    announce(AuthEvent::LOST);
}

void AuthManager::onLoginUnanswered() {
    // Nothing is to be done if the login has succeeded meanwhile or there is no connection left to
    // give up.
    if (authorized_ || !connection_->connected()) return;
    Log::warning("the server has not answered the login");
    connection_->abandon();
}

void AuthManager::announce(std::string_view type) {
    // Listeners on this manager hear it first, then those on the shared dispatcher, who need not
    // know the manager.
    dispatchEventAs<AuthEvent>(type);
    dispatcher_->dispatchEventAs<AuthEvent>(type);
}

void AuthExtension::extend(IContext& context) {
    // The Android class is bound to the interface, which is how device_ can be filled without
    // AuthManager naming a platform.
    context.install(classOf<AuthManager>(), link<AndroidAuthManager, IDeviceAuthManager>());
}

}
