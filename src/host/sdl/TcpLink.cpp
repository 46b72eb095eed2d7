/*
 * Connects to a host by TCP and moves bytes without blocking the caller. The constructor resolves
 * a literal address at once and leaves a name to a detached thread; from then on, repeated calls
 * of poll drive the link. While connecting, poll waits for the lookup and tries its addresses in
 * turn; once open, it sends what is queued and reads what has come. Closed and Failed are final.
 */
#include "host/sdl/PosixNetwork.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace host::sdl {
namespace {

constexpr std::chrono::seconds CONNECT_TIMEOUT(20);
/// So that a flood cannot hold up the frame.
constexpr std::size_t MOST_BYTES_A_POLL = 4 << 20;

/// The addresses of a name. A slow lookup runs on a thread of its own, which shares this with the link.
struct Lookup {
    // Runs when the last holder lets go, be it the link or the lookup thread, so the link can be
    // destroyed during a slow lookup.
    ~Lookup() {
        if (addresses) freeaddrinfo(addresses);
    }

    bool run(const std::string& host, int port, int flags) {
        const addrinfo hints{.ai_flags = AI_NUMERICSERV | flags, .ai_socktype = SOCK_STREAM};
        status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
        return status == 0;
    }

    addrinfo* addresses = nullptr;
    int status = 0;
    // Set after addresses and status are written; the link reads neither before it sees this true.
    std::atomic<bool> done = false;
};

class TcpLink final : public Link {
public:
    TcpLink(const std::string& host, int port) {
        if (port < 1 || port > 65535) {
            fail(EINVAL, "invalid port " + std::to_string(port));
        } else if (lookup_->run(host, port, AI_NUMERICHOST)) {
            lookup_->done = true;
        } else {
            std::thread([lookup = lookup_, host, port] {
                lookup->run(host, port, 0);
                lookup->done = true;
            }).detach();
        }
    }

    ~TcpLink() override { closeSocket(); }

    State poll(std::string& received) override {
        if (state_ == State::Connecting) {
            pollConnecting();
        } else if (state_ == State::Open) {
            send({});
            receive(received);
        }
        return state_;
    }

    /// A broken link shows when it is next read.
    void send(std::string_view bytes) override {
        // Queued first, so bytes sent while connecting wait and the order is kept. If the socket
        // takes 600 of 1000 bytes, the other 400 stay for the next send or poll.
        unsent_ += bytes;
        if (state_ != State::Open || unsent_.empty()) return;
        const ssize_t sent = ::send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
        if (sent > 0) unsent_.erase(0, sent);
    }

private:
    void pollConnecting() {
        // The 20 seconds run from construction and cover the lookup and the attempts at its
        // addresses together.
        if (std::chrono::steady_clock::now() > deadline_) return fail(ETIMEDOUT, std::strerror(ETIMEDOUT));
        if (!lookup_->done) return;
        if (lookup_->status != 0) return fail(lookup_->status, gai_strerror(lookup_->status));

        // tried_ is null until the first attempt; after that, the pending attempt is asked for its
        // outcome. One still in progress ends the loop until the next poll, and one that failed
        // gives way to the next address.
        int error = tried_ ? outcome() : tryAddress(lookup_->addresses);
        while (error != 0 && error != EINPROGRESS && tried_->ai_next)
            error = tryAddress(tried_->ai_next);
        if (error == 0)
            state_ = State::Open;
        else if (error != EINPROGRESS)
            fail(error, std::strerror(error));
    }

    int tryAddress(const addrinfo* address) {
        closeSocket();
        tried_ = address;
        socket_ = socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_ < 0) return errno;
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(socket_, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        if (::connect(socket_, address->ai_addr, address->ai_addrlen) == 0) return 0;
        return errno == EINPROGRESS ? outcome() : errno;
    }

    int outcome() const {
        pollfd writable{.fd = socket_, .events = POLLOUT};
        // A zero timeout makes this a mere look. Once the socket is writable, SO_ERROR holds the
        // result, with 0 meaning connected.
        if (::poll(&writable, 1, 0) <= 0) return EINPROGRESS;
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
    }

    void receive(std::string& received) {
        char buffer[16 << 10];
        // The total is tested before a read, so the limit can be passed by less than one buffer.
        for (std::size_t total = 0; total < MOST_BYTES_A_POLL;) {
            const ssize_t count = recv(socket_, buffer, sizeof buffer, 0);
            if (count <= 0) {
                // Zero means that the peer has closed its side; EAGAIN means that there is nothing
                // more to read for now.
                if (count == 0 || (errno != EAGAIN && errno != EINTR)) state_ = State::Closed;
                return;
            }
            received.append(buffer, count);
            total += count;
        }
    }

    void fail(int id, const std::string& text) {
        state_ = State::Failed;
        errorId = id;
        errorText = text;
    }

    void closeSocket() {
        if (socket_ >= 0) close(std::exchange(socket_, -1));
    }

    State state_ = State::Connecting;
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + CONNECT_TIMEOUT;
    std::shared_ptr<Lookup> lookup_ = std::make_shared<Lookup>();
    const addrinfo* tried_ = nullptr;
    int socket_ = -1;
    std::string unsent_;
};

}

std::unique_ptr<Link> PosixNetwork::connect(const std::string& host, int port) {
    return std::make_unique<TcpLink>(host, port);
}

}
