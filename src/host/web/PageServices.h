#pragma once

#include "host/Audio.h"
#include "host/Network.h"
#include "host/Page.h"
#include "host/Store.h"
#include "host/System.h"
#include "host/web/Script.h"

// Each takes its own part of the machine.
namespace host {
class Host;
}

namespace host::web {

std::unique_ptr<System> openSystem(Script system);
/// A link is a WebSocket, whose far end hands the bytes on to the game server.
std::unique_ptr<Network> openNetwork(Script network);
std::unique_ptr<Store> openStore(Script store);
std::unique_ptr<Audio> openAudio(Script audio);
Ref<Page> openBridge(Script bridge, Host& host);

}
