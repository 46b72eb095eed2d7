#pragma once

#include "base/Ref.h"
#include "host/Host.h"

#include <emscripten/val.h>

// The host inside a page. Its other half is web/game/machine.js, which is polled, calls nothing here and
// throws nothing, since an error of the page's would pass through C++ uncaught.
namespace host::web {

Ref<Host> openHost(const emscripten::val& machine);

}
