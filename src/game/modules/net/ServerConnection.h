#pragma once

#include "game/Prelude.h"

namespace common::system::net {
class Socket;
}

namespace game::modules {

using common::system::net::Socket;

class ILogger;

/// "close" is the link's end from the server's side, or its loss. A close that the client asks for raises nothing.
struct NetEvent : EventOf<NetEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view CONNECT = "connect";
};

template <class Self>
struct NetErrorEvent : EventOf<Self, NetEvent> {
    using EventOf<Self, NetEvent>::EventOf;

    int errorID = 0;
    std::string text;

private:
    Event& initializeEvent(Arguments arguments) override {
        errorID = arguments[0].toInt();
        text = arguments[1].text();
        return *this;
    }
};

struct NetIOErrorEvent : NetErrorEvent<NetIOErrorEvent> {
    using NetErrorEvent::NetErrorEvent;
};

struct NetSecurityErrorEvent : NetErrorEvent<NetSecurityErrorEvent> {
    using NetErrorEvent::NetErrorEvent;
    static constexpr std::string_view SECURITY_ERROR = "securityError";
};

/// Its data is the socket to read from.
struct NetSocketDataEvent : EventOf<NetSocketDataEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view SOCKET_DATA = "socketData";

    int bytesLoaded = 0, bytesTotal = 0;

private:
    Event& initializeEvent(Arguments arguments) override;
};

/// The one link to the game server. Its events are dispatched on itself. Nothing retries: a link that is down stays so
/// until someone reconnects.
class ISocketConnection : public virtual IEventListener {
public:
    static void describe(Describe<ISocketConnection>& type);

    virtual void connect(const std::string& host, int port) = 0;
    /// Does nothing before the first `connect`.
    virtual void reconnect() = 0;
    virtual void close() = 0;
    /// Closes a link that can no longer be trusted, and reports it as lost.
    virtual void abandon() = 0;
    virtual const std::string& host() const = 0;
    virtual int port() const = 0;
    virtual Socket& socket() const = 0;
    virtual bool connected() const = 0;
};

class ServerConnection : public EventDispatcher, public ISocketConnection {
public:
    static void describe(Describe<ServerConnection>& type);

    explicit ServerConnection(ILogger& logger);

    void connect(const std::string& host, int port) override;
    void reconnect() override;
    void close() override;
    void abandon() override;
    const std::string& host() const override;
    int port() const override;
    Socket& socket() const override { return *socket_; }
    bool connected() const override;

private:
    std::string address() const;
    void onConnect();
    void onClose();
    void onData(int size);
    void onError(const Class& eventClass, std::string_view type, int id, const std::string& text);

    Ref<Socket> socket_;
    Weak<ILogger> logger_;
    bool everAsked_ = false;
};

}
