// Thirty fights against the local server's bots, with real sound and drawing. Where OpenGL runs in software, the
// textures count too; so does the server, which is small.

#include "game/Client.h"
#include "game/GameContext.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "game/net/ServerRequest.h"
#include "host/Clock.h"
#include "host/Files.h"
#include "host/Host.h"
#include "host/Workers.h"
#include "host/sdl/DesktopSystem.h"
#include "host/sdl/DiskStore.h"
#include "host/sdl/MixerAudio.h"
#include "host/sdl/OffscreenWindow.h"
#include "host/sdl/PosixNetwork.h"
#include "server/Server.h"
#include "support/Measure.h"
#include "support/ScratchFolder.h"

#include <fstream>

namespace {

using namespace game;

constexpr host::Size SIZE{576, 1024};
constexpr int FIGHTS = 30, WARM_FIGHTS = 5;
// With 100 ms of game time a frame, a picture is drawn every 6 seconds and a card tried every 2.5;
// a wait gives up after 500 seconds of game time.
constexpr int FRAME_MILLISECONDS = 100, FRAMES_A_PICTURE = 60, FRAMES_A_CARD = 25, MOST_FRAMES_A_WAIT = 5000;

/// `field` is a line of the kernel's report on this process.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return parseFloat(line.substr(field.size())) / 1024;
    // No matching line gives NaN, which carries through the arithmetic into the report instead of
    // passing for zero.
    return NaN;
}

class Session {
public:
    Session() {
        runUntil([&] { return client_.context() && !get<PreloaderManager>().opened(); });
    }

    void fight() {
        get<ServerRequest>().startSearchFight();
        runUntil([&] {
            if (frame_ % FRAMES_A_CARD == 0) playCard();
            return get<WindowsManager>().isOpen(WindowId::FIGHT_END);
        });
        // Back is pressed only while a window is queued, and the wait lasts until the main screen
        // stands without a transition, so each fight starts from the same place.
        runUntil([&] {
            if (frame_ % FRAMES_A_CARD == 0 && get<WindowsManager>().hasQueue(WindowType::WINDOWS))
                pressKey(host::key::BACK);
            return get<ScreenManager>().anyScreen(ScreenId::MAIN) && !get<ScreenManager>().isTransitionActive();
        });
        // Drawn whatever the frame number, so that the main screen has been on the surface before
        // memory is read.
        host_.drawFrame();
    }

private:
    template <class T>
    T& get() const {
        return *client_.context()->getObject<T>();
    }

    host::HostParts parts() const {
        return {.clock = std::make_unique<host::ManualClock>(),
                .window = std::make_unique<host::sdl::OffscreenWindow>(SIZE),
                .system = std::make_unique<host::sdl::DesktopSystem>(host::Profile::Phone, host::Parameters()),
                .files = std::make_unique<host::Files>(GULLHAVEN_DATA_DIR),
                .network = std::make_unique<host::sdl::PosixNetwork>(),
                .store = std::make_unique<host::sdl::DiskStore>(data_.path()),
                .audio = host::sdl::openAudio(),
                .workers = std::make_unique<host::InlineWorkers>()};
    }

    // The condition is tested before each frame, so one that already holds costs nothing. The
    // deadline counts from the current frame, since frame_ runs on through the whole session.
    void runUntil(const std::function<bool()>& condition) {
        for (const int deadline = frame_ + MOST_FRAMES_A_WAIT; !condition(); ++frame_) {
            if (frame_ > deadline) throw Error("the game is stuck");
            static_cast<host::ManualClock&>(host_.clock()).advance(FRAME_MILLISECONDS);
            // The server shares this thread and gets its turn here, between the clock's step and
            // the client's frame.
            server_.poll();
            host_.runFrame();
            if (frame_ % FRAMES_A_PICTURE == 0) host_.drawFrame();
        }
    }

    void pressKey(int code) {
        for (bool down : {true, false})
            host_.window().key({down, code});
    }

    void playCard() {
        if (!get<ScreenManager>().anyScreen(ScreenId::BATTLE)) return;
        // The four card keys take turns: frame 75 gives 75 / 25 % 4 = 3, so '4', and frame 100
        // gives '1' again.
        pressKey('1' + frame_ / FRAMES_A_CARD % 4);
        for (auto action : {host::PointerInput::Action::Down, host::PointerInput::Action::Up})
            host_.window().pointer({action, SIZE.width * 0.3, SIZE.height * 0.52});
    }

    // The order of these members matters: the server's clock reads frame_, parts() needs the path
    // of data_, and the client needs the server's port and the host.
    int frame_ = 0;
    tests::ScratchFolder data_;
    server::Server server_{{.contentDir = GULLHAVEN_SERVER_CONTENT, .veteran = true, .clock = [this] {
                                return server::Millis(host::ManualClock().wallTime()) + frame_ * FRAME_MILLISECONDS;
                            }}};
    host::Host host_{parts()};
    Client client_{host_, Settings::forLocalServer(server_.port())};
};

}

int main() {
    // Must come before the session opens its audio; SDL then plays to no device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    bench::showOnlyWarnings();
    Session session;
    double warm = 0;
    for (int fight = 1; fight <= FIGHTS; ++fight) {
        session.fight();
        // Growth counts from here, so what the first five fights load for good is left out. From
        // 200 MB now to 210 MB at the end is 5 percent.
        if (fight == WARM_FIGHTS) warm = megabytes("VmRSS:");
    }
    bench::report("memory.peak_mb", megabytes("VmHWM:"));
    bench::report("memory.growth_percent", (megabytes("VmRSS:") / warm - 1) * 100);
}
