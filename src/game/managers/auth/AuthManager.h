#pragma once

#include "game/configurations/Configuration.h"
#include "host/Timer.h"

namespace game::modules {
class ILogger;
class ISocketConnection;
class Storage;
class StorageManager;
}
namespace game::net {
class ServerRequest;
}

namespace game::managers {

/// The login record: what the server issues, and what the local store keeps.
struct UserAuthInfo : Object {
    static void describe(Describe<UserAuthInfo>& type);

    int userKey = 0, authTS = 0;
    /// None when the record carries no key.
    std::optional<std::string> authKey;
    bool isNewAppUser = false, isBrowser = false;
};

/// Every state but the first is treated alike.
struct AuthState {
    static constexpr int SUCCESS = 0, INCORRECT_USER_KEY = 1, SESSION_TIME_OUT = 2, INCORRECT_AUTH_KEY = 3, ERROR = 4;
};

/// Dispatched on the manager, then on the bus.
struct AuthEvent : EventOf<AuthEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view SUCCESS = "success", RE_AUTH = "reAuth", LOST = "lost";
};

class IDeviceAuthManager : public virtual Object {
public:
    /// False when no request could leave: the device has no id to give.
    virtual bool auth() = 0;
};

/// The login by device id, on every platform.
class AndroidAuthManager : public IDeviceAuthManager {
public:
    static void describe(Describe<AndroidAuthManager>& type);

    bool auth() override;

private:
    Weak<ServerRequest> request_;
    Weak<ILogger> logger_;
};

/// Logs in on each new connection. A record that the server refuses is deleted, and the next road is taken at once.
class AuthManager : public EventDispatcher {
public:
    static void describe(Describe<AuthManager>& type);

    explicit AuthManager(ISocketConnection& connection);

    void setAuthStatus(int state);
    bool authorized() const { return authorized_; }
    void authByBrowser();
    void authByDeveloper();
    void authByIOS() { authByDevice("authByIOS"); }
    void authByAndroid() { authByDevice("authByAndroid"); }
    /// The stored record; empty when there is none.
    Ref<UserAuthInfo> authData() const;
    void clearAuth();
    void reAuth();
    /// Takes the first road there is: the stored record, the page's, the developer's id, the device's.
    void auth();
    /// Logs in with the record, keeps it and stores it.
    void setAuthInfo(const UserAuthInfo& info);

private:
    Storage loginRecord() const;
    void authByDevice(const char* road);
    void sendRecord(const UserAuthInfo& info);
    /// From a login's request on: a server that takes the link and never answers loses it.
    void awaitAnswer();
    void onClose();
    void onLoginUnanswered();
    void announce(std::string_view type);

    Weak<Configuration> configuration_;
    Weak<ServerRequest> request_;
    Weak<StorageManager> storage_;
    Weak<Application> application_;
    Weak<IDispatcher> dispatcher_;
    Weak<IDeviceAuthManager> device_;
    Weak<ILogger> logger_;
    Weak<ISocketConnection> connection_;
    /// Runs from a login's request to its answer. Without a request there is nothing to wait for.
    Ref<host::Timer> patience_;
    bool authorized_ = false;
    /// The record last given to `setAuthInfo`.
    Ref<UserAuthInfo> authInfo_;
};

struct AuthExtension : ExtensionOf<AuthExtension> {
    void extend(IContext& context) override;
};

}
