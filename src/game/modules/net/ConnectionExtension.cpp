/*
 * Installs the classes of the server connection into a context: the request, its configuration,
 * the listeners, the parser, the loggers and the sender. Those given through `link` stand behind
 * an interface, in most cases with a name as well.
 */
#include "game/modules/net/ConnectionExtension.h"

#include "game/configurations/ConnectionConfiguration.h"
#include "game/modules/net/NetConnectionSender.h"
#include "game/modules/net/NetEventCommandHandler.h"
#include "game/modules/net/NetJsonParser.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/net/UINetLoggerManager.h"
#include "game/net/NetErrorListener.h"
#include "game/net/NetListener.h"
#include "game/net/ServerRequest.h"

namespace game::modules {

void ConnectionExtension::extend(IContext& context) {
    context.install<ServerRequest>();
    context.install<ConnectionConfiguration>();
    // Installed as its own class, which is how `HotKeyConfiguration` refers to it.
    context.install<UINetLoggerManager>();
    context.install(link<NetLoggerManager, INetLogger>("netLogger"));
    context.install(link<NetListener, INetHandler>("netListener"));
    context.install(link<NetErrorListener, INetErrorHandler>("errorListener"));
    // `HotKeyConfiguration` gives the same name for its `ISocketConnection` member, so a new name
    // would have to suit both.
    context.install(link<ServerConnection, ISocketConnection>("connection"));
    context.install(link<NetJsonParser, INetParser>());
    context.install<NetEventCommandHandler>();
    context.install(link<NetConnectionSender, IConnectionSend>("send"));
}

}
