#pragma once

#include "server/core/Time.h"

#include <filesystem>
#include <functional>
#include <string>

namespace server {

/// What the server holds for clients that leave its answers unread.
struct OutputLimits {
    /// A client's next requests wait while this much is unread.
    std::size_t pauseAt = 256 << 10;

    /// A client that leaves more unread is closed: it is not coming back for it.
    std::size_t closeAt = 4 << 20;

    /// For all clients together. The one that leaves the most unread is closed to make room.
    std::size_t total = 64 << 20;
};

struct Options {
    /// Holds tables/ and texts/.
    std::filesystem::path contentDir;

    /// Where the accounts are saved. Empty: nowhere.
    std::filesystem::path dataDir;

    /// 0 takes a free one.
    int port = 0;

    std::uint64_t seed = 1;

    /// New accounts start past training, with the means to reach every screen.
    bool veteran = false;

    /// Battles run this many times as fast.
    int speed = 1;

    OutputLimits output;

    /// Keeps every request for `Server::requests`.
    bool keepRequests = false;

    /// The time since the Unix epoch; it must not go back. Unset: the machine's.
    std::function<Millis()> clock;

    /// Takes a line about each login, fight, refusal and failure.
    std::function<void(const std::string&)> log = [](const std::string&) {};
};

struct ReceivedRequest {
    int userId = 0; ///< 0 before the login.
    std::string name;
    std::string fields;  ///< As JSON; left out for a login, whose fields are secret.
    std::string refusal; ///< Why it was not carried out; empty if it was.
};

}
