#include "game/configurations/ConnectionConfiguration.h"

#include "game/managers/windows/WindowsManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/view/ViewContext.h"
#include "game/view/layers/ILayers.h"
#include "stage/animation/Juggler.h"

namespace game::configurations {

void ConnectionConfiguration::describe(Describe<ConnectionConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("configuration", &ConnectionConfiguration::configuration_)
        .inject("connection", &ConnectionConfiguration::connection_)
        .inject("dispatcher", &ConnectionConfiguration::dispatcher_)
        .inject("windows", &ConnectionConfiguration::windows_)
        .inject("viewContext", &ConnectionConfiguration::viewContext_)
        .inject("preloader", &ConnectionConfiguration::preloader_)
        .inject("layers", &ConnectionConfiguration::layers_)
        .inject("juggler", &ConnectionConfiguration::juggler_);
}

void ConnectionConfiguration::config(IContext&) {
    configuration_->host = configuration_->productionHost;
    configuration_->port = configuration_->productionPort;
    for (const std::string_view loss :
         {NetEvent::CLOSE, NetIOErrorEvent::IO_ERROR, NetSecurityErrorEvent::SECURITY_ERROR})
        connection_->addEventListener(loss, {this, &ConnectionConfiguration::onLost});
    connection_->addEventListener(NetEvent::CONNECT, {this, [this] { lost_ = false; }});
    windows_->addEventListener(WindowEvent::CLOSED, {this, &ConnectionConfiguration::onWindowClosed});
}

void ConnectionConfiguration::onLost() {
    lost_ = true;
    if (viewContext_->initialized())
        openPopUp();
    else
        // A handler of its own for each loss, so that each opens the pop-up once the views are up.
        viewContext_->addEventListener(ViewContextEvent::INITIALIZED, {this, [this] { openPopUp(); }});
    dispatcher_->dispatchEventAs<NetEvent>(NetEvent::CLOSE);
}

void ConnectionConfiguration::openPopUp() {
    // The loading view waits for the player's data, and would cover the only way to get it.
    preloader_->lowerInto(layers_->getLayer(LayerIndex::WINDOWS));
    windows_->open(WindowId::CONNECTION_LOST);
}

// While "closed" is dispatched the closing window is still current, and its layer drops what waits behind it after.
void ConnectionConfiguration::onWindowClosed() {
    if (lost_) juggler_->delayCall(0, {this, &ConnectionConfiguration::keepPopUp});
}

void ConnectionConfiguration::keepPopUp() {
    if (lost_ && viewContext_->initialized() && !windows_->hasQueue(WindowType::POPUP)) openPopUp();
}

}
