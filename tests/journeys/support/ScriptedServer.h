#pragma once

#include "journeys/support/Journey.h"
#include "support/LoopbackPeer.h"

namespace tests {

/// One frame of the protocol, holding that text.
std::string frameOf(std::string_view json);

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
