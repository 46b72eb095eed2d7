#pragma once

#include "journeys/support/Frames.h"
#include "journeys/support/Journey.h"
#include "support/LoopbackPeer.h"

namespace tests {

/// A client whose server is played by the test, byte by byte.
class ScriptedServer : public Journey {
protected:
    /// Starts `player`, and runs until it has connected.
    void connect(const TestHostOptions& options = {});

    /// Sends one frame, and runs one.
    void send(std::string_view json);

    /// The requests that have arrived since the last call, as they were written.
    std::vector<std::string> takeRequests();

    LoopbackPeer peer;
    Player* player = nullptr;
};

}
