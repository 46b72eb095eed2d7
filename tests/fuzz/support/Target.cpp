/*
 * Ties a target's fuzz and prepare to libFuzzer's entry points. The log sink is added before
 * prepare runs, so what preparing logs is filtered too.
 */
#include "support/Target.h"

#include "base/Log.h"

#include <cstdint>
#include <iostream>

namespace {

/// Keeps the log quiet, unless GULLHAVEN_FUZZ_LOG is set.
struct FuzzLog : Object {
    FuzzLog() { Log::sinks().add({this, &FuzzLog::print}); }

    void print(LogLevel level, std::string_view message) {
        if (shown && level >= LogLevel::Warning) std::cerr << Log::prefix(level) << message << '\n';
    }

    // Being set is enough, whatever the value.
    const bool shown = std::getenv("GULLHAVEN_FUZZ_LOG");
};

}

// Weak, so that a target's own definition wins at linking.
__attribute__((weak)) void prepare() {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const Ref<FuzzLog> log = make<FuzzLog>();
    prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
