/*
 * Plays a server on loopback from within the test's own thread, without blocking. The kernel picks
 * the port, and clients wait in its queue until `connections` accepts them. Sending, receiving and
 * hanging up call it first, so a test need not accept by hand.
 */
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace tests {

LoopbackPeer::LoopbackPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port was left 0, so the kernel chooses one and `getsockname` writes it back into
    // `address`.
    if (bind(listener_, generic, size) || listen(listener_, 8) || getsockname(listener_, generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    stopListening();
    hangUp();
}

int LoopbackPeer::connections() {
    // Ends when the queue is empty, as the listener does not block. A newer client closes the link
    // to the one before.
    for (int accepted; listener_ >= 0 && (accepted = accept(listener_, nullptr, nullptr)) >= 0; ++connections_) {
        if (client_ >= 0) close(client_);
        client_ = accepted;
        const int on = 1;
        setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    return connections_;
}

std::string LoopbackPeer::receive() {
    connections();
    std::string bytes;
    char buffer[4096];
    for (ssize_t count; client_ >= 0 && (count = recv(client_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        bytes.append(buffer, count);
    return bytes;
}

void LoopbackPeer::send(std::string_view bytes) {
    connections();
    // Without MSG_NOSIGNAL, a client that has gone would end the test process. With no client the
    // call fails and throws.
    if (::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) != ssize_t(bytes.size()))
        throw std::runtime_error("the client did not take all the bytes");
}

void LoopbackPeer::hangUp() {
    connections();
    if (client_ >= 0) close(std::exchange(client_, -1));
}

void LoopbackPeer::stopListening() {
    if (listener_ >= 0) close(std::exchange(listener_, -1));
}

bool LoopbackPeer::answerHttp(const std::string& head, std::string_view body) {
    // Whatever bytes have arrived count as a request; they are dropped unparsed.
    if (receive().empty()) return false;
    send("HTTP/1.1 " + head + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
         std::string(body));
    return true;
}

}
