#include "server/net/Gateway.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include <map>

namespace server {

namespace {

using asio::ip::tcp;

constexpr std::size_t MAX_REQUEST = 64 << 10;

/// A client that leaves this much unread is not coming back for it.
constexpr std::size_t MAX_BACKLOG = 8 << 20;

/// So that a client that never stops talking cannot hold up the battles.
constexpr int MAX_EVENTS_PER_POLL = 256;

/// Shared with its pending reads and writes, which outlast its closing.
struct Connection {
    ConnectionId id;
    tcp::socket socket;
    std::array<char, 4096> chunk{};
    std::string received;
    std::string waiting;
    std::string writing;
};
using ConnectionPtr = std::shared_ptr<Connection>;

}

class Gateway::Sockets {
public:
    explicit Sockets(int port) {
        try {
            acceptor_ = tcp::acceptor(io_, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)});
        } catch (const std::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, error.code().message()));
        }
    }

    int port() const { return acceptor_.local_endpoint().port(); }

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
        if (found == connections_.end()) return;
        Connection& connection = *found->second;
        // The pending read fails, and tells the listener.
        if (connection.waiting.size() > MAX_BACKLOG) return shut(connection);
        connection.waiting += frame;
        if (connection.writing.empty()) write(found->second);
    }

    /// False if it was closed already.
    bool close(ConnectionId id) {
        const auto node = connections_.extract(id);
        if (node) shut(*node.mapped());
        return !node.empty();
    }

private:
    static void shut(Connection& connection) {
        std::error_code ignored;
        connection.socket.close(ignored);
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
            read(connections_[id] = std::make_shared<Connection>(Connection{id, std::move(socket)}));
            accept();
        });
    }

    void read(const ConnectionPtr& connection) {
        const auto onRead = [this, connection](std::error_code error, std::size_t size) {
            if (error) return drop(*connection);
            connection->received.append(connection->chunk.data(), size);
            deliver(*connection);
            if (connection->received.size() > MAX_REQUEST) return drop(*connection);
            read(connection);
        };
        connection->socket.async_read_some(asio::buffer(connection->chunk), onRead);
    }

    void deliver(Connection& connection) {
        std::string_view rest = connection.received;
        for (auto end = rest.find('\0'); end != rest.npos && connection.socket.is_open(); end = rest.find('\0')) {
            listener_->onRequest(connection.id, rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        connection.received.erase(0, connection.received.size() - rest.size());
    }

    void write(const ConnectionPtr& connection) {
        std::swap(connection->writing, connection->waiting);
        const auto onWritten = [this, connection](std::error_code error, std::size_t) {
            connection->writing.clear();
            if (error) return drop(*connection);
            if (!connection->waiting.empty()) write(connection);
        };
        asio::async_write(connection->socket, asio::buffer(connection->writing), onWritten);
    }

    asio::io_context io_{1};
    tcp::acceptor acceptor_{io_};
    std::map<ConnectionId, ConnectionPtr> connections_;
    WireListener* listener_ = nullptr;
    ConnectionId lastId_ = 0;
    bool accepting_ = false;
};

Gateway::Gateway(int port) : sockets_(std::make_unique<Sockets>(port)) {}

Gateway::~Gateway() = default;

int Gateway::port() const {
    return sockets_->port();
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
