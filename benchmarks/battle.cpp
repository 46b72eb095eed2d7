// The whole client on a phone's screen, showing a melee in which nobody falls.

#include "game/Client.h"
#include "game/GameContext.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/net/NetEventCommandHandler.h"
#include "game/modules/preloaders/PreloaderManager.h"
#include "journeys/support/Skirmish.h"
#include "server/Server.h"
#include "stage/Engine.h"
#include "support/Measure.h"
#include "support/TestHost.h"

#include <GLES2/gl2.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace {

constexpr int UNITS = 100;
constexpr int FRAMES_A_STEP = 6, FRAMES_A_SECOND = 60;
/// By then the armies have met, and the opening banners are gone.
constexpr int WARM_UP_SECONDS = 8;

/// One figure a card: brawlers, shooters and a flyer, from both sheets of figures.
constexpr const char* ARMY[] = {"fighter_1", "shooter_4",  "berserk_2", "bomber_4", "hero_2",
                                "dragon_1",  "sharkman_4", "sedna_1",   "bigbro_1", "shaman_4"};

struct Cost {
    double cpuMilliseconds = Infinity, wallMilliseconds = Infinity;
    int drawCalls = 0;
};

class Melee {
public:
    Melee(int units, int seconds) {
        while (!client_.context() || get<game::PreloaderManager>().opened()) {
            server_.poll();
            host_.step();
        }
        tests::Skirmish skirmish(get<game::UserManager>().id, true);
        receive("fightInfo", skirmish.fightInfo());
        for (int i = 0; i < units; ++i) {
            const int side = i % 2, place = i / 2;
            const double fromRiver = 2 + place / 16 * 0.6;
            skirmish.deploy(ARMY[place % std::size(ARMY)], side, 1.5 + place % 16,
                            16 + (side ? -fromRiver : fromRiver));
        }
        // The server's work is done beforehand, so that it is not counted.
        while (skirmish.step() < (WARM_UP_SECONDS + seconds) * FRAMES_A_SECOND / FRAMES_A_STEP)
            steps_.push_back(skirmish.advance());
        while (frame_ < WARM_UP_SECONDS * FRAMES_A_SECOND)
            runFrame(frame_ % 20 == 0);
    }

    /// The mean frame of the best second, so that other work on the machine counts little.
    Cost measure() {
        Cost cost;
        while (frame_ / FRAMES_A_STEP < int(steps_.size())) {
            const std::clock_t cpu = std::clock();
            const auto wall = std::chrono::steady_clock::now();
            for (int i = 0; i < FRAMES_A_SECOND; ++i) {
                runFrame(true);
                cost.drawCalls = std::max(cost.drawCalls, client_.engine().drawCalls());
            }
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - wall;
            cost.wallMilliseconds = std::min(cost.wallMilliseconds, elapsed.count() / FRAMES_A_SECOND);
            cost.cpuMilliseconds =
                std::min(cost.cpuMilliseconds, 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC / FRAMES_A_SECOND);
        }
        return cost;
    }

private:
    template <class T>
    T& get() const {
        return *client_.context()->getObject<T>();
    }

    void receive(std::string_view packet, const Value& payload) const {
        get<game::NetEventCommandHandler>().dispatchFrame(Value::map().set(packet, payload));
    }

    void runFrame(bool draw) {
        if (frame_ % FRAMES_A_STEP == 0) receive("actions", steps_.at(frame_ / FRAMES_A_STEP));
        ++frame_;
        host_.step();
        if (!draw) return;
        host_.drawFrame();
        glFinish();
    }

    server::Server server_{{.contentDir = GULLHAVEN_SERVER_CONTENT, .veteran = true}};
    tests::TestHost host_{{.size = {576, 1024}, .contentFolder = GULLHAVEN_DATA_DIR}};
    game::Client client_{host_, game::Settings::forLocalServer(server_.port())};
    std::vector<Value> steps_;
    int frame_ = 0;
};

void measureOwnShare() {
    const double few = Melee(UNITS, 8).measure().cpuMilliseconds;
    const double many = Melee(4 * UNITS, 8).measure().cpuMilliseconds;
    bench::report("battle.cpu_ms", few);
    bench::report("battle.growth", many / few);
}

}

int main() {
    bench::showOnlyWarnings();

    // The driver reads its switch once, so the run without rasterising needs a process of its own.
    const pid_t child = fork();
    if (child == 0) {
        setenv("GALLIUM_NOOP", "1", 1);
        // With its own thread, that mode of the driver writes past its buffers.
        setenv("GALLIUM_THREAD", "0", 1);
        measureOwnShare();
        return 0;
    }
    int status = 1;
    waitpid(child, &status, 0);
    const Cost cost = Melee(UNITS, 6).measure();
    bench::report("battle.fps", 1000 / cost.wallMilliseconds);
    bench::report("battle.draw_calls", cost.drawCalls);
    return status == 0 ? 0 : 1;
}
