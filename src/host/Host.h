#pragma once

#include "base/Object.h"
#include "base/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace host {

struct KeyInput;
struct PointerInput;
struct WheelInput;
class AdMediation;
class Audio;
class Billing;
class Clock;
class Files;
class Network;
class Page;
class Store;
class System;
class Window;
class Workers;

/// What a backend, or a test, builds a host from.
struct HostParts {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Window> window;
    std::unique_ptr<System> system;
    std::unique_ptr<Files> files;
    std::unique_ptr<Network> network;
    std::unique_ptr<Store> store;
    std::unique_ptr<Audio> audio;
    /// Last, so that its threads end before what they use.
    std::unique_ptr<Workers> workers;
    uint64_t randomSeed = 1;
};

/// The machine that one client runs on. Hosts share nothing, so a process may hold several.
///
/// The host has no loop of its own: a backend, a page or a test calls `runFrame`.
class Host : public virtual Object {
public:
    explicit Host(HostParts parts);
    ~Host() override;

    Clock& clock() const { return *parts_.clock; }
    Window& window() const { return *parts_.window; }
    System& system() const { return *parts_.system; }
    Files& files() const { return *parts_.files; }
    Network& network() const { return *parts_.network; }
    Store& store() const { return *parts_.store; }
    Audio& audio() const { return *parts_.audio; }
    Workers& workers() const { return *parts_.workers; }

    /// Uniform in [0, 1).
    double random();

    /// Frames a second that whoever calls `runFrame` aims for.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    /// Fires `entered`, delivers input and finished work, then fires `polled` and `frame`.
    void runFrame();

    /// Fires `draw` and shows the result, unless the window has nothing to draw on.
    void drawFrame();

    /// Milliseconds by the clock since the player last pressed, moved, scrolled or typed; before that, since the start.
    double timeSinceLastInput() const;

    /// Asks the loop to end after this frame.
    void exit(int code = 0) { exitCode_ = exitCode_.value_or(code); }
    std::optional<int> exitCode() const { return exitCode_; }

    // What only some platforms have. Set them before the client starts.
    Ref<Billing> billing;
    Ref<AdMediation> ads;
    Ref<Page> page;

    /// Opens each turn of this host, for those who must know which of several is running.
    Signal<> entered;
    /// Where timers, sockets and transfers do their work.
    Signal<> polled;
    /// Carries the seconds since the frame before.
    Signal<double> frame;
    Signal<> draw;

private:
    void onCloseRequested() { exit(); }
    void onPointer(const PointerInput&) { noteInput(); }
    void onWheel(const WheelInput&) { noteInput(); }
    void onKey(const KeyInput&) { noteInput(); }
    void onTyped(const std::string&) { noteInput(); }
    void noteInput();

    HostParts parts_;
    uint64_t randomState_;
    double frameRate_ = 60;
    double lastFrameTime_;
    double lastInputTime_;
    std::optional<int> exitCode_;
};

}
