#pragma once

#include "base/Ref.h"
#include "host/Host.h"
#include "host/System.h"

#include <optional>
#include <string>

namespace host::sdl {

struct HostOptions {
    std::string title;
    Profile profile = Profile::Phone;
    /// Without one, the window is as large as fits the desktop, in the profile's shape.
    std::optional<Size> size;
    /// Where the baked content lies.
    std::string contentFolder;
    /// Where the player's files are kept; by default under the XDG data folder.
    std::optional<std::string> dataFolder;
    Parameters parameters;
};

/// Opens the window. Throws, with a line fit to show the player, when there is no display or no OpenGL ES 2.
Ref<Host> openHost(const HostOptions& options);

/// For tools and benchmarks that only draw: its clock is a `ManualClock`, and it has no network, store or audio.
Ref<Host> openDrawingHost(Size size, const std::string& contentFolder = {});

/// Runs frames at the host's rate until it exits, the window is closed or the process is told to end.
/// Returns the exit code.
int runFrames(Host& host);

/// From now on SIGTERM still asks SDL to quit, and ends the process with code 143 a second later if it is still there.
void endWithinASecond();

}
