#include "server/net/Gateway.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <map>

namespace server {

namespace {

using asio::ip::tcp;

/// A longer request closes the connection.
constexpr std::size_t MAX_REQUEST_BYTES = 64 << 10;

/// The frames that one write hands to the socket at most.
constexpr std::size_t FRAMES_PER_WRITE = 64;

/// So that a client that never stops talking cannot hold up the battles.
constexpr int MAX_EVENTS_PER_POLL = 256;

/// Shared with its pending reads and writes, which outlast its closing.
struct Connection {
    ConnectionId id;
    tcp::socket socket;
    std::array<char, 4096> chunk{};
    std::string received;

    /// Not yet taken by the socket. Of the first frame, `sentOfFirst` bytes have been.
    std::deque<std::string> unsent;
    std::size_t sentOfFirst = 0;
    std::size_t unsentBytes = 0;

    bool writing = false;
    /// A read is pending, or its next request is queued behind the other connections.
    bool busy = false;
};
using ConnectionPtr = std::shared_ptr<Connection>;

}

class Gateway::Sockets {
public:
    Sockets(int port, const OutputLimits& limits) : limits_(limits) {
        try {
            acceptor_ = tcp::acceptor(io_, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        } catch (const std::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
        }
    }

    int port() const { return acceptor_.local_endpoint().port(); }

    std::size_t unsentBytes() const { return unsentBytes_; }

    void poll(WireListener& listener, Millis patience) {
        listener_ = &listener;
        io_.restart();
        if (!accepting_) accept();
        if (patience > 0) io_.run_one_for(std::chrono::milliseconds(patience));
        for (int events = 0; events < MAX_EVENTS_PER_POLL && io_.poll_one();)
            ++events;
    }

    void send(ConnectionId id, std::string_view frame) {
        const auto found = connections_.find(id);
        if (found == connections_.end() || frame.empty()) return;
        // A copy: making room may take the connection out of the map.
        const ConnectionPtr connection = found->second;
        if (connection->unsentBytes > limits_.closeAt) return hangUp(connection);
        makeRoomFor(frame.size());
        if (!connection->socket.is_open()) return;

        connection->unsent.emplace_back(frame);
        connection->unsentBytes += frame.size();
        unsentBytes_ += frame.size();
        write(connection);
    }

    /// False if it was closed already.
    bool close(ConnectionId id) {
        const auto node = connections_.extract(id);
        if (!node) return false;
        Connection& connection = *node.mapped();
        std::error_code ignored;
        connection.socket.close(ignored);
        // The frames stay until the pending write lets go of them, but they count no longer.
        unsentBytes_ -= connection.unsentBytes;
        connection.unsentBytes = 0;
        return true;
    }

private:
    /// Closes the connection now and tells the listener later, since it may be the listener that is sending.
    void hangUp(ConnectionPtr connection) {
        close(connection->id);
        asio::post(io_, [this, connection] { listener_->onClosed(connection->id); });
    }

    /// Within the total, the client that has left the most unread goes first.
    void makeRoomFor(std::size_t size) {
        while (unsentBytes_ + size > limits_.total && !connections_.empty()) {
            const auto largest = std::max_element(connections_.begin(), connections_.end(), [](auto& a, auto& b) {
                return a.second->unsentBytes < b.second->unsentBytes;
            });
            if (largest->second->unsentBytes == 0) return;
            hangUp(largest->second);
        }
    }

    void drop(const Connection& connection) {
        if (close(connection.id)) listener_->onClosed(connection.id);
    }

    void accept() {
        accepting_ = true;
        acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
            // Out of descriptors, most likely: the next poll tries again.
            accepting_ = false;
            if (error) return;
            socket.set_option(tcp::no_delay(true), error);
            const ConnectionId id = ++lastId_;
            advance(connections_[id] = std::make_shared<Connection>(Connection{.id = id, .socket = std::move(socket)}));
            accept();
        });
    }

    /// Serves the next request that has arrived whole, or reads on. It does neither while the client leaves much of
    /// its answers unread.
    void advance(const ConnectionPtr& connection) {
        if (connection->busy || !connection->socket.is_open()) return;
        if (connection->unsentBytes >= limits_.pauseAt) return; // The write that frees room comes back here.

        const std::size_t end = connection->received.find('\0');
        if (std::min(end, connection->received.size()) > MAX_REQUEST_BYTES) return drop(*connection);
        connection->busy = true;
        if (end == std::string::npos) return read(connection);

        const std::string request = connection->received.substr(0, end);
        connection->received.erase(0, end + 1);
        listener_->onRequest(connection->id, request);
        // One request a turn: the next waits behind whatever the other connections have brought meanwhile.
        asio::post(io_, [this, connection] {
            connection->busy = false;
            advance(connection);
        });
    }

    void read(const ConnectionPtr& connection) {
        const auto onRead = [this, connection](std::error_code error, std::size_t size) {
            connection->busy = false;
            if (error) return drop(*connection);
            connection->received.append(connection->chunk.data(), size);
            advance(connection);
        };
        connection->socket.async_read_some(asio::buffer(connection->chunk), onRead);
    }

    void write(const ConnectionPtr& connection) {
        if (connection->writing || connection->unsent.empty() || !connection->socket.is_open()) return;
        std::vector<asio::const_buffer> buffers;
        for (const std::string& frame : connection->unsent) {
            if (buffers.size() == FRAMES_PER_WRITE) break;
            buffers.push_back(asio::buffer(frame));
        }
        buffers.front() += connection->sentOfFirst;

        connection->writing = true;
        connection->socket.async_write_some(buffers, [this, connection](std::error_code error, std::size_t size) {
            connection->writing = false;
            if (error) {
                connection->unsent.clear();
                return drop(*connection);
            }
            if (connection->socket.is_open()) {
                connection->unsentBytes -= size;
                unsentBytes_ -= size;
            }
            forget(*connection, size);
            write(connection);
            advance(connection);
        });
    }

    /// Lets go of what the socket has taken.
    static void forget(Connection& connection, std::size_t size) {
        for (size += connection.sentOfFirst; size > 0 && size >= connection.unsent.front().size();) {
            size -= connection.unsent.front().size();
            connection.unsent.pop_front();
        }
        connection.sentOfFirst = size;
    }

    const OutputLimits limits_;
    asio::io_context io_{1};
    tcp::acceptor acceptor_{io_};
    std::map<ConnectionId, ConnectionPtr> connections_;
    WireListener* listener_ = nullptr;
    ConnectionId lastId_ = 0;
    std::size_t unsentBytes_ = 0;
    bool accepting_ = false;
};

Gateway::Gateway(int port, const OutputLimits& limits) : sockets_(std::make_unique<Sockets>(port, limits)) {}

Gateway::~Gateway() = default;

int Gateway::port() const {
    return sockets_->port();
}

std::size_t Gateway::unsentBytes() const {
    return sockets_->unsentBytes();
}

void Gateway::poll(WireListener& listener, Millis patience) {
    sockets_->poll(listener, patience);
}

void Gateway::send(ConnectionId connection, std::string_view frame) {
    sockets_->send(connection, frame);
}

void Gateway::close(ConnectionId connection) {
    sockets_->close(connection);
}

}
