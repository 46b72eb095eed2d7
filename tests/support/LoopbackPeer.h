#pragma once

#include <string>
#include <string_view>

namespace tests {

/// The other end of a TCP link, on a free loopback port, played by the test itself. Nothing here waits.
class LoopbackPeer {
public:
    LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// How many clients have come. The newest is the one that is talked to.
    int connections();
    /// What has arrived since the last call.
    std::string receive();
    void send(std::string_view bytes);
    void hangUp();
    /// From now on connections are refused.
    void stopListening();

    /// When a request has arrived, answers it with that status line, headers and body.
    bool answerHttp(const std::string& head, std::string_view body = {});

private:
    int listener_, client_ = -1, port_, connections_ = 0;
};

}
