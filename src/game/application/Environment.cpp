/*
 * Reaches the host through the current engine, so both functions need a running client.
 */
#include "game/application/Environment.h"

#include "host/Host.h"
#include "stage/Engine.h"

namespace game {

const host::Capabilities& Environment::capabilities() {
    return currentHost().system().capabilities();
}

host::Host& currentHost() {
    return Engine::current().host();
}

}
