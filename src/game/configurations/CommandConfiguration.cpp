/*
 * Wires events to commands, and so lays down the order of the start-up: loaded assets start the
 * resource pass and the connection, completed resources build the views, and a successful login
 * sends the first requests. Start-up steps run once, while reactions to login, user, screen,
 * battle and connection events stay mapped.
 */
#include "game/configurations/CommandConfiguration.h"

#include "game/commands/BattleCommands.h"
#include "game/commands/PlayerCommands.h"
#include "game/commands/ScreenCommands.h"
#include "game/commands/StartCommands.h"
#include "game/locations/events/LocationEvents.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/assets/AssetsManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/view/ViewContext.h"

namespace game::configurations {

void CommandConfiguration::describe(Describe<CommandConfiguration>& type) {
    type.base<IConfigurable>().inject("commands", &CommandConfiguration::commands_);
}

// The event class is part of the mapping along with the key, so an event must match both to run
// the command.
template <class EventClass, class Command>
void CommandConfiguration::on(std::string_view key, Runs runs) {
    commands_->map(key, &classOf<EventClass>()).add(classOf<Command>(), runs == ONCE);
}

void CommandConfiguration::config(IContext&) {
    // Once only, so a later resource pass that completes does not build the views again.
    on<ResourceEvent, ResourceLoadCommand>(ResourceEvent::COMPLETE, ONCE);
    on<AssetEvent, ResourceStartLoadCommand>(AssetEvent::LOADED, ONCE);
    on<AssetEvent, ConnectToServerCommand>(AssetEvent::LOADED, ONCE);
    on<AuthEvent, AuthSuccessCommand>(AuthEvent::SUCCESS, ALWAYS);
    on<UserEvent, InitializeCommand>(UserEvent::INITIALIZE, ALWAYS);
    on<LocationEvent, FightStartCommand>(LocationEvent::LOADED, ALWAYS);
    on<ScreenEvent, ScreenChangeCommand>(ScreenEvent::CHANGE, ALWAYS);
    // Stays mapped, because a connection can be lost more than once in a session.
    on<NetEvent, ConnectionCloseCommand>(NetEvent::CLOSE, ALWAYS);
    on<LocationModelEvent, LocationLoadedCommand>(LocationModelEvent::COMPLETE, ALWAYS);
    // The event comes from ResourceLoadCommand, which itself runs once.
    on<ViewContextEvent, ViewContextInitializedCommand>(ViewContextEvent::INITIALIZED, ONCE);
}

}
