/*
 * Assembles the page's Host from the script object `machine`: its parts are built first, some from
 * entries of that object and some in C++ alone, and are then moved into the Host.
 */
#include "host/web/WebHost.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/Workers.h"
#include "host/web/CanvasWindow.h"
#include "host/web/PageServices.h"

#include <random>

namespace host::web {

Ref<Host> openHost(const emscripten::val& machine) {
    HostParts parts;
    parts.clock = std::make_unique<SteadyClock>();
    parts.window = std::make_unique<CanvasWindow>(machine["surface"]);
    parts.system = openSystem(machine["system"]);
    parts.files = std::make_unique<Files>(textOf(machine["contentFolder"]));
    parts.network = openNetwork(machine["network"]);
    parts.store = openStore(machine["store"]);
    parts.audio = openAudio(machine["audio"]);
    parts.workers = std::make_unique<InlineWorkers>();
    parts.randomSeed = std::random_device()();

    const Ref<Host> host = make<Host>(std::move(parts));
    // The bridge needs a finished Host to refer to, so the page is set only now and is not among
    // the parts.
    host->page = openBridge(machine["bridge"], *host);
    return host;
}

}
