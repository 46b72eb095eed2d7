#pragma once

#include "game/Client.h"
#include "game/GameContext.h"
#include "server/Server.h"
#include "support/TestHost.h"

namespace tests {

/// A client that is logged in to the local server, over a link into which any bytes can be slipped. It downloads
/// nothing, whatever addresses it is sent.
class Victim {
public:
    /// A start takes far longer than an input, so one client takes that many inputs, each on what the others have
    /// left. It is replaced sooner when it has exited or lost its link.
    static Victim& next(int inputsALife);

    Victim();

    template <class T>
    T& get() const {
        return *client_.context()->getObject<T>();
    }

    /// They arrive with the next frame.
    void receiveBytes(std::string_view bytes) { slipped_ += bytes; }
    void receiveFrame(std::string_view json);
    /// The frames that an input of the fuzz targets stands for: a text that begins with a brace is one, other bytes
    /// give the whole frames at their start. Bytes that end inside a frame would swallow the next inputs.
    std::vector<std::string> framesOf(std::string_view input) const;
    void receiveInput(std::string_view input);

    /// In frames of a tenth of a second. Gives the wall time of the slowest, in milliseconds, the server's share
    /// left out.
    double play(double seconds);

    TestHost& host() { return host_; }
    int inputsTaken() const { return inputs_; }

private:
    std::string slipped_;
    server::Server server_;
    TestHost host_;
    game::Client client_;
    int inputs_ = 0;
};

}
