#include "game/configurations/ConnectionConfiguration.h"

#include "game/modules/net/ServerConnection.h"

namespace game::configurations {

void ConnectionConfiguration::describe(Describe<ConnectionConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("configuration", &ConnectionConfiguration::configuration_)
        .inject("connection", &ConnectionConfiguration::connection_)
        .inject("dispatcher", &ConnectionConfiguration::dispatcher_);
}

void ConnectionConfiguration::config(IContext&) {
    configuration_->host = configuration_->productionHost;
    configuration_->port = configuration_->productionPort;
    for (const std::string_view loss :
         {NetEvent::CLOSE, NetIOErrorEvent::IO_ERROR, NetSecurityErrorEvent::SECURITY_ERROR})
        connection_->addEventListener(loss, {this, &ConnectionConfiguration::onLost});
}

void ConnectionConfiguration::onLost() {
    dispatcher_->dispatchEventAs<NetEvent>(NetEvent::CLOSE);
}

}
