#pragma once

#include "game/configurations/Configuration.h"

namespace game::managers {
class AuthManager;
}
namespace game::modules {
class DebugManager;
class ISocketConnection;
class PreloaderManager;
class ResourceManager;
}
namespace game::net {
class ServerRequest;
}
namespace game::view {
class ViewContext;
}

// The commands that carry the start-up forward.
namespace game::commands {

/// Runs a pass without packs, whose end is the signal to build the views.
class ResourceStartLoadCommand : public ICommand {
public:
    static void describe(Describe<ResourceStartLoadCommand>& type);

    void execute() override;

private:
    Weak<ResourceManager> resources_;
};

class ResourceLoadCommand : public ICommand {
public:
    static void describe(Describe<ResourceLoadCommand>& type);

    void execute() override;

private:
    Weak<ViewContext> viewContext_;
    Weak<PreloaderManager> preloader_;
    Weak<IDispatcher> dispatcher_;
};

/// Connects, or leaves that to the developer's start window. From then on every connection leads to a login.
class ConnectToServerCommand : public ICommand {
public:
    static void describe(Describe<ConnectToServerCommand>& type);

    void execute() override;

private:
    void connect();

    Weak<Configuration> configuration_;
    Weak<ISocketConnection> connection_;
    Weak<AuthManager> auth_;
    Weak<Application> application_;
    Weak<DebugManager> debug_;
    Weak<PreloaderManager> preloader_;
    Weak<ResourceManager> resources_;
};

class AuthSuccessCommand : public ICommand {
public:
    static void describe(Describe<AuthSuccessCommand>& type);

    void execute() override;

private:
    Weak<ServerRequest> request_;
};

}
