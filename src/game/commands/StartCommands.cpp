/*
 * Carries the start-up from loaded assets to a logged-in player. One command starts a resource
 * pass, whose completion builds the views, while another connects to the server and logs in on
 * each connection. A successful login then sends the first two requests. The resource pass and the
 * connection run side by side, so the preloader can be closed from either path.
 */
#include "game/commands/StartCommands.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/managers/auth/AuthManager.h"
#include "game/modules/debugs/DebugManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/ViewContext.h"

namespace game::commands {

namespace {

/// The whole number that the text's leading decimal digits make, or 0 without any: no sign, no blank.
int leadingNumber(const std::string& text) {
    // "8080/x" gives "8080", and "-5" gives an empty string. When the text is digits throughout,
    // the search returns npos and substr keeps all of it.
    const std::string digits = text.substr(0, text.find_first_not_of("0123456789"));
    return digits.empty() ? 0 : toInt(parseInt(digits, 10));
}

}

void ResourceStartLoadCommand::describe(Describe<ResourceStartLoadCommand>& type) {
    type.base<ICommand>().inject("resources", &ResourceStartLoadCommand::resources_);
}

void ResourceStartLoadCommand::execute() {
    // The empty list asks for no packs; the completion event is what matters, as it triggers
    // ResourceLoadCommand.
    resources_->load({});
}

void ResourceLoadCommand::describe(Describe<ResourceLoadCommand>& type) {
    type.base<ICommand>()
        .inject("viewContext", &ResourceLoadCommand::viewContext_)
        .inject("preloader", &ResourceLoadCommand::preloader_)
        .inject("dispatcher", &ResourceLoadCommand::dispatcher_);
}

void ResourceLoadCommand::execute() {
    // The views must exist before INITIALIZED goes out, because its listeners may open popups on
    // them. The preloader closes last and covers the building until then.
    viewContext_->initialize();
    dispatcher_->dispatchEventAs<ViewContextEvent>(ViewContextEvent::INITIALIZED);
    preloader_->close();
}

void ConnectToServerCommand::describe(Describe<ConnectToServerCommand>& type) {
    type.base<ICommand>()
        .inject("configuration", &ConnectToServerCommand::configuration_)
        .inject("connection", &ConnectToServerCommand::connection_)
        .inject("auth", &ConnectToServerCommand::auth_)
        .inject("application", &ConnectToServerCommand::application_)
        .inject("debug", &ConnectToServerCommand::debug_)
        .inject("preloader", &ConnectToServerCommand::preloader_)
        .inject("resources", &ConnectToServerCommand::resources_);
}

void ConnectToServerCommand::execute() {
    const auto logIn = [resources = resources_, preloader = preloader_, auth = auth_] {
        // On a connection made after the resources are complete, nothing else would close the
        // preloader that connect() has shown. Before that it stays up for ResourceLoadCommand to
        // close.
        if (resources->isComplete()) preloader->close();
        auth->auth();
    };
    // Registered before the debug branch returns, so a connection made from the start window leads
    // to a login too.
    connection_->addEventListener(NetEvent::CONNECT, {auth_.get(), logIn});

    if (debug_->needOpenDebugWindow()) {
        debug_->openStartWindow();
        configuration_->isBrowser = false;
        configuration_->isDeveloper = true;
        return;
    }
    // On a real mobile device the configured isBrowser is kept; elsewhere, and in emulation, the
    // player type decides.
    if (!Environment::isMobile() || configuration_->isMobileEmulation)
        configuration_->isBrowser = Environment::isInPage();
    connect();
}

void ConnectToServerCommand::connect() {
    preloader_->show();
    if (configuration_->isBrowser) {
        // In a page, the launch parameters replace the configured address. A missing host becomes
        // empty text and a missing port becomes 0.
        configuration_->host = application_->parameter("host").value_or("");
        configuration_->port = leadingNumber(application_->parameter("port").value_or(""));
    }
    connection_->connect(configuration_->host, configuration_->port);
}

void AuthSuccessCommand::describe(Describe<AuthSuccessCommand>& type) {
    type.base<ICommand>().inject("request", &AuthSuccessCommand::request_);
}

void AuthSuccessCommand::execute() {
    request_->versionHashes();
    request_->clientTime();
}

}
