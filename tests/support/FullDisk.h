#pragma once

#include "base/ScopeExit.h"

#include <csignal>
#include <sys/resource.h>

namespace tests {

/// Runs the work as if the disk took no file longer than `bytes`.
template <class Work>
void onAFullDisk(Work work, rlim_t bytes = 8) {
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{bytes, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const ScopeExit restore([&] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
    work();
}

}
