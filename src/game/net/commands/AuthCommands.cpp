/*
 * Registers what the authorization handlers need injected and applies the server's answer on the
 * client's state. An outdated client has its connection closed and is then sent to the update.
 */
#include "game/net/commands/AuthCommands.h"

#include "game/modules/alert/AlertManager.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/versions/VersionManager.h"

namespace game::net {

void UserAuthState::describe(Describe<UserAuthState>& type) {
    type.field("state", &UserAuthState::state).field("minVersion", &UserAuthState::minVersion);
}

void UserAuthInfoCommand::describe(Describe<UserAuthInfoCommand>& type) {
    type.base<NetCommand>().inject("auth", &UserAuthInfoCommand::auth_);
}

void UserAuthStateCommand::describe(Describe<UserAuthStateCommand>& type) {
    type.base<NetCommand>()
        .inject("auth", &UserAuthStateCommand::auth_)
        .inject("versionManager", &UserAuthStateCommand::versionManager_)
        .inject("alertManager", &UserAuthStateCommand::alertManager_)
        .inject("applicationManager", &UserAuthStateCommand::applicationManager_)
        .inject("connection", &UserAuthStateCommand::connection_);
}

void UserAuthStateCommand::handle(UserAuthState& answer) {
    auth_->setAuthStatus(answer.state);
    // A version that passes ends the handling here, with the connection left open.
    if (versionManager_->verify(answer.minVersion)) return;
    // Closed before the update opens, so that an outdated client does not go on talking to the
    // server meanwhile.
    connection_->close();
    applicationManager_->openUpdate();
}

}
