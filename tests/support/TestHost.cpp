/*
 * Builds a host whose time moves only when a test steps it, with an offscreen window and recorded
 * sound and system calls. `partsFor` turns the options into parts, and `step` is the one place
 * that advances the clock and runs a frame. Playing, tapping and dragging are built on it.
 * `press`, `moveTo`, `lift`, `pressKey` and `type` hand input to the window without running a
 * frame.
 */
#include "support/TestHost.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "host/Files.h"
#include "host/PracticeStore.h"
#include "host/Workers.h"
#include "host/sdl/DiskStore.h"
#include "host/sdl/PosixNetwork.h"

#include <algorithm>
#include <cmath>
#include <ctime>

// Mesa keeps memory in libraries that are unloaded with the last context. Left loaded, it is not reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer guesses where a loaded library's thread-local data lies. With Mesa it now and then guesses wrong, and
// its leak check crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// Mesa's software driver loses a little of every surface with smoothed edges when it is destroyed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}

namespace tests {
namespace {

using Action = host::PointerInput::Action;

host::HostParts partsFor(const TestHostOptions& options) {
    host::HostParts parts;
    parts.clock = std::make_unique<host::ManualClock>();
    parts.window = std::make_unique<host::sdl::OffscreenWindow>(options.size);
    // The profile gives the defaults, and the options that are set replace them one by one.
    host::Capabilities capabilities = host::Capabilities::of(options.profile);
    capabilities.isDebugger = options.debugger;
    capabilities.alerts = options.alerts;
    if (options.language) capabilities.language = *options.language;
    // Three cases: unset keeps the profile's list, an empty list means that the system reports
    // none, and others are taken as they are.
    if (options.languages) capabilities.languages = options.languages->empty() ? std::nullopt : options.languages;
    if (options.manufacturer) capabilities.manufacturer = *options.manufacturer;
    if (options.playerType) capabilities.playerType = *options.playerType;
    if (options.memoryMegabytes) capabilities.memoryMegabytes = *options.memoryMegabytes;
    parts.system = std::make_unique<RecordingSystem>(std::move(capabilities), options.parameters);
    parts.files = std::make_unique<host::Files>(options.contentFolder);
    parts.network = options.network ? options.network() : std::make_unique<host::sdl::PosixNetwork>();
    parts.store = std::make_unique<host::sdl::DiskStore>(options.dataFolder->path());
    parts.audio = std::make_unique<RecordingAudio>();
    parts.workers = std::make_unique<host::InlineWorkers>();
    return parts;
}

int framesIn(double seconds) {
    // At least one frame, so that even a duration of 0 moves the game on.
    return std::max(1, toInt(std::round(seconds * 1000 / TestHost::FRAME_MILLISECONDS)));
}

}

void RecordingSystem::alert(const std::string& title, const std::string& message, const std::string& button,
                            std::function<void()> dismissed) {
    // A refused alert throws before it is noted, so `alerts` holds just those that were shown.
    if (alertRefusal) throw Error(*alertRefusal);
    // The callback is kept, not run: the alert stays open until the test calls it.
    alerts.push_back({title, message, button, std::move(dismissed)});
}

bool RecordingSystem::openWebAddress(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

TestHost::TestHost(const TestHostOptions& options) : Host(partsFor(options)), dataFolder_(options.dataFolder) {
    page = options.page;
    // Other profiles get neither ads nor billing here.
    if (options.profile != host::Profile::Phone) return;
    ads = make<host::AdMediation>();
    billing = options.billing ? options.billing : Ref<host::Billing>(make<host::PracticeStore>(*this));
}

void TestHost::step(double milliseconds) {
    // The clock goes first, so that the frame already sees the new time.
    clock().advance(milliseconds);
    runFrame();
}

void TestHost::play(double seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames)
        step();
}

bool TestHost::playUntil(const std::function<bool()>& condition) {
    // Processor time, so that a busy machine fails no test.
    const std::clock_t deadline = std::clock() + 20 * CLOCKS_PER_SEC;
    // Tested before the first step, so a condition that already holds costs no frame. The result
    // is false when the time runs out.
    while (!condition()) {
        if (std::clock() > deadline) return false;
        step();
    }
    return true;
}

void TestHost::press(double x, double y, int finger) {
    window().pointer({Action::Down, x, y, finger});
}

void TestHost::moveTo(double x, double y, int finger) {
    window().pointer({Action::Move, x, y, finger});
}

void TestHost::lift(double x, double y, int finger) {
    window().pointer({Action::Up, x, y, finger});
}

void TestHost::tap(double x, double y) {
    press(x, y);
    // A frame between press and lift lets the game see the finger down.
    step();
    lift(x, y);
    step();
}

void TestHost::drag(double fromX, double fromY, double toX, double toY, double seconds) {
    press(fromX, fromY);
    const int frames = framesIn(seconds);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        // The moves are evenly spaced and end exactly on the target: from 0 to 100 in four frames
        // they go to 25, 50, 75 and 100. The last one has no frame of its own before the lift.
        moveTo(fromX + (toX - fromX) * frame / frames, fromY + (toY - fromY) * frame / frames);
    }
    lift(toX, toY);
    step();
}

void TestHost::pressKey(int code, host::Modifiers modifiers, char32_t character) {
    // Down and up go out together, with no frame between them.
    for (bool down : {true, false})
        window().key({down, code, character, modifiers});
}

void TestHost::type(const std::string& text) {
    // Text is dropped while the window takes no text input, so a test must first bring the game to
    // ask for it.
    if (window().takesTextInput()) window().typed(text);
}

}
