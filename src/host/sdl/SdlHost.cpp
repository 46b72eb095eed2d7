#include "host/sdl/SdlHost.h"

#include "host/Clock.h"
#include "host/Files.h"
#include "host/sdl/DesktopSystem.h"
#include "host/sdl/DesktopWindow.h"
#include "host/sdl/DiskStore.h"
#include "host/sdl/MixerAudio.h"
#include "host/sdl/OffscreenWindow.h"
#include "host/sdl/PosixNetwork.h"
#include "host/sdl/ThreadPool.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <unistd.h>

namespace host::sdl {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int TALLEST_DEFAULT = 1280;
constexpr int HEIGHT_WITHOUT_DESKTOP = 1024;
/// How long a frame may keep the process from ending once it is told to.
constexpr unsigned SECONDS_TO_END = 1;

struct sigaction sdlOnTerm;

void endAtOnce(int) {
    _exit(128 + SIGTERM);
}

/// SDL turns SIGTERM into a quit event, which the next frame sees; should the frame under way not end in time, the
/// process ends without it.
void onTerm(int signal) {
    if (sdlOnTerm.sa_handler == SIG_DFL) endAtOnce(signal);
    if (sdlOnTerm.sa_handler != SIG_IGN) sdlOnTerm.sa_handler(signal);
    alarm(SECONDS_TO_END);
}

Size defaultSize(Profile profile) {
    SDL_Rect desktop;
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    // A tenth is left for the title bar; a multiple of 16 keeps either shape exact.
    const int height = known ? std::min(desktop.h * 9 / 10, TALLEST_DEFAULT) / 16 * 16 : HEIGHT_WITHOUT_DESKTOP;
    return {profile == Profile::Phone ? height * 9 / 16 : height * 3 / 4, height};
}

}

Ref<Host> openHost(const HostOptions& options) {
    const Video video;
    HostParts parts;
    parts.clock = std::make_unique<SteadyClock>();
    parts.window = std::make_unique<DesktopWindow>(options.title, options.size.value_or(defaultSize(options.profile)),
                                                   options.profile == Profile::Phone);
    parts.system = std::make_unique<DesktopSystem>(options.profile, options.parameters);
    parts.files = std::make_unique<Files>(options.contentFolder);
    parts.network = std::make_unique<PosixNetwork>();
    parts.store = std::make_unique<DiskStore>(options.dataFolder.value_or(DiskStore::defaultFolder()));
    parts.audio = openAudio();
    parts.workers = std::make_unique<ThreadPool>(std::clamp(std::thread::hardware_concurrency() / 2, 2U, 4U));
    parts.randomSeed = std::random_device()();
    return make<Host>(std::move(parts));
}

Ref<Host> openDrawingHost(Size size, const std::string& contentFolder) {
    return make<Host>(HostParts{.clock = std::make_unique<ManualClock>(),
                                .window = std::make_unique<OffscreenWindow>(size),
                                .system = std::make_unique<DesktopSystem>(Profile::Phone, Parameters()),
                                .files = std::make_unique<Files>(contentFolder),
                                .workers = std::make_unique<InlineWorkers>()});
}

void endWithinASecond() {
    struct sigaction action {};
    action.sa_handler = onTerm;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &sdlOnTerm);
    std::signal(SIGALRM, endAtOnce);
}

int runFrames(Host& host) {
    endWithinASecond();
    double due = host.clock().now();
    while (!host.exitCode()) {
        host.runFrame();
        host.drawFrame();

        // A late frame moves the schedule, so that no burst of frames follows it.
        const double now = host.clock().now();
        due = std::max(due + 1000 / host.frameRate(), now);
        std::this_thread::sleep_for(Milliseconds(due - now));
    }
    return *host.exitCode();
}

}
