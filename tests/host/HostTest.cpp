/*
 * Tests the host layer: timers, file access, opening addresses, worker threads, key translation
 * and the SDL window with its frame loop. Tests on a TestHost move its time by hand with step and
 * play, so their timing is exact. The SdlHost tests open a host on a chosen SDL video driver
 * instead, and one of them forks a process to see how it dies.
 */
#include "base/Errors.h"
#include "host/Files.h"
#include "host/Timer.h"
#include "host/sdl/Keys.h"
#include "host/sdl/SdlHost.h"
#include "host/sdl/ThreadPool.h"
#include "support/Printers.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

#include <SDL.h>
#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Timer, TicksByTheClockThenCompletes) {
    tests::TestHost host;
    Timer timer(host, 100, 2);
    std::string heard;
    timer.tick.add({&host, [&] { heard += "tick "; }});
    timer.complete.add({&host, [&] { heard += "complete"; }});

    timer.start();
    host.step(99);
    EXPECT_EQ(heard, "");
    // Drops the 99 ms already waited. Were they kept, the next 99 would make 198 and pass the 100
    // ms delay.
    timer.reset();
    timer.start();
    host.step(99);
    EXPECT_EQ(heard, "") << "a restart waits the whole delay again";

    // By now 5099 ms have gone by since the start, enough for fifty ticks, yet one is heard, and
    // the further millisecond adds none. The second tick has to wait its own delay, and being the
    // last of two it also completes the timer.
    host.step(5000);
    host.step(1);
    EXPECT_EQ(heard, "tick ") << "a stall is not made up for";
    host.play(1);
    EXPECT_EQ(heard, "tick tick complete");
    EXPECT_FALSE(timer.isRunning());
}

// The error thrown by one listener must not stop the frame: the other signal still fires, with the
// 250 ms step given as 0.25 seconds.
TEST(Host, AFailingCallbackCostsOneLogLine) {
    tests::TestHost host;
    tests::ExpectedError expected("broken socket");
    std::vector<double> frames;
    host.polled.add({&host, [] { throw Error("broken socket"); }});
    host.frame.add({&host, [&](double seconds) { frames.push_back(seconds); }});
    host.step(250);
    EXPECT_THAT(frames, ElementsAre(0.25));
}

TEST(Files, ReadsEitherSlashAndStaysInItsFolder) {
    const Files files(GULLHAVEN_SOURCE_DIR "/tests");
    EXPECT_EQ(files.read("host\\HostTest.cpp", 8), "#include");
    // This and the next line name the same file, just above the root: once by climbing out, once
    // by its absolute path. `exists` has to deny both.
    EXPECT_FALSE(files.exists("host/../../CMakeLists.txt"));
    EXPECT_FALSE(files.exists(GULLHAVEN_SOURCE_DIR "/CMakeLists.txt"));
    EXPECT_ERROR(files.read("absent.png"), Error, HasSubstr("absent.png"));
}

TEST(System, OpensOnlyWebAddresses) {
    tests::TestHost host;
    for (const char* url : {"file:///bin/sh", "--help", "https://example.org/"})
        host.system().openUrl(url);
    EXPECT_THAT(host.system().openedUrls, ElementsAre("https://example.org/"));
}

TEST(ThreadPool, WorksElsewhereAndReportsOnTheMainThread) {
    tests::ExpectedError expected("bad pixels");
    sdl::ThreadPool pool(2);
    std::thread::id worker;
    std::vector<std::thread::id> reporters;
    const auto done = [&] { reporters.push_back(std::this_thread::get_id()); };
    pool.run([&] { worker = std::this_thread::get_id(); }, done);
    pool.run([] { throw Error("bad pixels"); }, done);
    // The `done` callbacks run inside poll, on this thread, so `reporters` needs no lock. The job
    // that throws must report too, or this loop would not end.
    while (reporters.size() < 2)
        pool.poll();

    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_THAT(reporters, testing::Each(std::this_thread::get_id()));
}

TEST(Keys, CodesFollowTheKeyAndCharactersTheLayout) {
    struct Case {
        SDL_Keysym symbol;
        int code;
        char32_t character;
        bool phone = true;
    };
    // The code comes from the key's place and the character from the layout: the V key on a
    // Russian layout gives code 'V' and character 'м'. Shift turns 'r' into 'R', and a key that
    // types nothing gives character 0.
    const Case cases[] = {
        {{SDL_SCANCODE_R, 'r', KMOD_LSHIFT}, 'R', 'R'},
        {{SDL_SCANCODE_V, U'м'}, 'V', U'м'},
        {{SDL_SCANCODE_4, '4'}, '4', '4'},
        {{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}, key::BACK, 27},
        {{SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}, key::BACK, 0},
        // A desktop has no Back key, and Esc is Esc.
        {{SDL_SCANCODE_ESCAPE, SDLK_ESCAPE}, key::ESCAPE, 27, false},
        {{SDL_SCANCODE_AC_BACK, SDLK_AC_BACK}, 0, 0, false},
        {{SDL_SCANCODE_F2, SDLK_F2}, key::F1 + 1, 0},
    };
    for (const Case& expected : cases) {
        const KeyInput input = sdl::keyInputOf({.type = SDL_KEYDOWN, .keysym = expected.symbol}, expected.phone);
        EXPECT_EQ(input.code, expected.code);
        EXPECT_EQ(input.character, expected.character);
    }
}

// The driver must be chosen before the host opens, as SDL reads the hint when it starts video. The
// override priority beats a driver set in the environment.
Ref<Host> openWith(const char* videoDriver) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    return sdl::openHost({.size = Size{200, 400}});
}

TEST(SdlHost, ActivityFollowsMinimisingAndClosingEndsTheLoop) {
    const Ref<Host> host = openWith("offscreen");
    std::vector<bool> activity;
    host->window().activeChanged.add({host.get(), [&](bool active) { activity.push_back(active); }});
    for (Uint8 change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MAXIMIZED,
                         SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }
    // Queued behind the window events, so the loop has handled those before it ends.
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);

    EXPECT_EQ(sdl::runFrames(*host), 0);
    // Minimising gives the false and restoring the last true. Losing the focus gives no false, so
    // a window merely behind another stays active.
    EXPECT_THAT(activity, ElementsAre(true, false, true));
}

// A signal handler can capture nothing, so it finds its end of the pipe here.
int toldToQuit = -1;

TEST(SdlHost, SigtermEndsTheProcessEvenWhileAFrameRunsOn) {
    int heard[2];
    ASSERT_EQ(pipe(heard), 0);
    const pid_t child = fork();
    if (child == 0) {
        toldToQuit = heard[1];
        // Where SDL's own handler stands: it only queues a quit event, which a frame that never ends never reads.
        std::signal(SIGTERM, [](int) { (void)!write(toldToQuit, "q", 1); });
        // Called after the handler above is set, so that one is the handler it finds in place. The
        // 'r' is written only then, which keeps the parent from sending SIGTERM too early.
        sdl::endWithinASecond();
        (void)!write(toldToQuit, "r", 1);
        // `volatile` keeps the endless loop from being optimised away; it plays the frame that
        // never returns.
        for (volatile bool stuck = true; stuck;) {
        }
    }
    char said[2] = {};
    ASSERT_EQ(read(heard[0], said, 1), 1);
    kill(child, SIGTERM);

    int status = 0;
    pid_t ended = 0;
    // Looks up to 100 times, 50 ms apart, so the child has about five seconds to end.
    for (int tries = 0; tries < 100 && (ended = waitpid(child, &status, WNOHANG)) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A child that is still running is killed and reaped here, or it would spin on after the test.
    if (ended != child) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the process went on";
    }
    ASSERT_TRUE(WIFEXITED(status));
    // A normal exit with 128 + 15 = 143, the shell's customary status for SIGTERM, and not a death
    // by the signal itself.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    // What the child wrote stays in the pipe after its death. The 'q' shows that the earlier
    // handler was still called.
    EXPECT_EQ(read(heard[0], said + 1, 1), 1);
    EXPECT_EQ(said[1], 'q');
}

TEST(SdlHost, SaysSoWhenThereIsNoOpenGl) {
    EXPECT_ERROR(openWith("dummy"), Error, HasSubstr("OpenGL ES 2"));
}

}
