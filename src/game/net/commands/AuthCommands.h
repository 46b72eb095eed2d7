#pragma once

#include "game/managers/auth/AuthManager.h"
#include "game/modules/net/NetHandler.h"

namespace game::modules {
class AlertManager;
class ApplicationManager;
class VersionManager;
}

namespace game::net {

struct UserAuthState : Object {
    static void describe(Describe<UserAuthState>& type);

    /// An `AuthState`.
    int state = 0;
    std::string minVersion;
};

class UserAuthInfoCommand : public NetCommandOf<UserAuthInfo> {
public:
    using NetCommandOf::NetCommandOf;

    static void describe(Describe<UserAuthInfoCommand>& type);

private:
    void handle(UserAuthInfo& info) override { auth_->setAuthInfo(info); }

    Weak<AuthManager> auth_;
};

/// Applies the state first, and only then turns an outdated client away.
class UserAuthStateCommand : public NetCommandOf<UserAuthState> {
public:
    using NetCommandOf::NetCommandOf;

    static void describe(Describe<UserAuthStateCommand>& type);

private:
    void handle(UserAuthState& answer) override;

    Weak<AuthManager> auth_;
    Weak<VersionManager> versionManager_;
    /// At hand for a refusal to be shown; a refusal is only ever followed by the next road.
    Weak<AlertManager> alertManager_;
    Weak<ApplicationManager> applicationManager_;
    Weak<ISocketConnection> connection_;
};

}
