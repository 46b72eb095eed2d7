#pragma once

#include "host/Billing.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "host/Network.h"
#include "host/System.h"
#include "host/sdl/OffscreenWindow.h"
#include "support/RecordingAudio.h"
#include "support/ScratchFolder.h"

#include <string>
#include <vector>

namespace tests {

/// Notes what the game asks of the operating system, and does none of it.
class RecordingSystem final : public host::System {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::string button;
        std::function<void()> dismiss;
    };

    using System::System;

    void alert(const std::string& title, const std::string& message, const std::string& button,
               std::function<void()> dismissed) override;

    std::vector<Alert> alerts;
    std::vector<std::string> openedUrls;
    /// While set, asking for a dialog raises an error with this text.
    std::optional<std::string> alertRefusal;

private:
    bool openWebAddress(const std::string& url) override;
};

struct TestHostOptions {
    host::Size size{576, 1024};
    host::Profile profile = host::Profile::Phone;
    /// As a runtime under a debugger reports itself.
    bool debugger = false;
    std::string contentFolder;
    host::Parameters parameters;
    /// The system's language and its preferred ones, when they are not the profile's. An empty list stands for a
    /// runtime that keeps none.
    std::optional<std::string> language;
    std::optional<std::vector<std::string>> languages;
    /// The maker the runtime names, when it is not the profile's: "iOS" for an iPhone.
    std::optional<std::string> manufacturer;
    /// The kind of runtime, when it is not the profile's: "StandAlone" for a player outside any installation.
    std::optional<std::string> playerType;
    /// The device's memory as it reports it, when it is not the profile's; 0 where it does not tell.
    std::optional<int> memoryMegabytes;
    /// Whether the system shows its own dialogs.
    bool alerts = true;
    Ref<host::Page> page;
    /// A phone's store; the practice one unless this is set.
    Ref<host::Billing> billing;
    /// The real one, unless this makes another.
    std::function<std::unique_ptr<host::Network>()> network;
    /// Share one between two hosts to restart a client.
    std::shared_ptr<ScratchFolder> dataFolder = std::make_shared<ScratchFolder>();
};

/// A host whose time, input and randomness belong to the test. It draws only when `drawFrame` is called.
class TestHost : public host::Host {
public:
    static constexpr double FRAME_MILLISECONDS = 1000.0 / 60;

    explicit TestHost(const TestHostOptions& options = {});

    host::ManualClock& clock() const { return static_cast<host::ManualClock&>(Host::clock()); }
    host::sdl::OffscreenWindow& window() const { return static_cast<host::sdl::OffscreenWindow&>(Host::window()); }
    RecordingSystem& system() const { return static_cast<RecordingSystem&>(Host::system()); }
    RecordingAudio& audio() const { return static_cast<RecordingAudio&>(Host::audio()); }
    const ScratchFolder& dataFolder() const { return *dataFolder_; }

    /// Moves the clock and runs one frame.
    virtual void step(double milliseconds = FRAME_MILLISECONDS);

    /// Runs as many frames as fit that time.
    void play(double seconds);

    /// Runs frames until the condition holds. False when it still does not after several real seconds.
    bool playUntil(const std::function<bool()>& condition);

    // Input is delivered at once, in the window's pixels. Finger 0 is the mouse.
    void press(double x, double y, int finger = 0);
    void moveTo(double x, double y, int finger = 0);
    void lift(double x, double y, int finger = 0);
    void tap(double x, double y);

    /// Presses, moves evenly over that time and lifts, with frames in between.
    void drag(double fromX, double fromY, double toX, double toY, double seconds);

    /// Down, then up.
    void pressKey(int code, host::Modifiers modifiers = {}, char32_t character = 0);
    void type(const std::string& text);

private:
    std::shared_ptr<ScratchFolder> dataFolder_;
};

}
