#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tests {

/// While it lasts, no file can grow past `bytes`: writes fail as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit full{bytes, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    void (*handler_)(int);
};

/// Runs the work as if the disk took no file longer than `bytes`.
template <class Work>
void onAFullDisk(Work work, rlim_t bytes = 8) {
    const FullDisk full(bytes);
    work();
}

}
