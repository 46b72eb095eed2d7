#pragma once

#include "base/Signal.h"
#include "common/system/TypeObject.h"

#include <memory>

namespace host {
class Host;
class Link;
}

namespace common::system::net {

/// A TCP client that remembers its address. Its signals fire between frames, never inside a call to it.
class Socket : public ITypeObject, public IDisposable {
public:
    static void describe(Describe<Socket>& type);

    const Type& getType() const override;

    /// Connects at once when a host is given.
    explicit Socket(host::Host& machine, const std::string& host = {}, int port = 0);
    ~Socket() override;

    /// Gives up a link that was open or under way, for the new one.
    void connect(const std::string& host, int port);
    /// Closes the link first when it is open, the policy exchange's included.
    void reconnect();
    /// Also gives up a connect that is under way. `closed` does not fire.
    void close();
    /// Closes the link when it is open; a connect that is under way goes on.
    void dispose() override;

    /// The link's own state: the policy exchange that nobody hears of counts too.
    bool connected() const { return open_; }
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    bool policyReceived() const { return policyReceived_; }

    std::size_t bytesAvailable() const { return received_.size(); }
    /// Moves everything that has arrived to the end of the buffer.
    void readBytes(std::string& buffer);
    /// Both raise an `IllegalOperationError` unless the socket is connected.
    void writeBytes(std::string_view bytes);
    void flush();

    /// Either switch makes `connect` first ask the address for its socket policy, over a connection that nobody
    /// hears of. No host enforces a policy, so the answer is dropped.
    bool loadPolicyFile = false, processPolicy = false;

    Signal<> opened;
    /// The peer ended the link, or it was lost.
    Signal<> closed;
    /// Carries the size of this arrival.
    Signal<int> dataArrived;
    /// Each carries an id and a text.
    Signal<int, const std::string&> ioError, securityError;

private:
    void openLink();
    void poll();
    void onOpen();
    void onBytes(const std::string& bytes);
    void requireConnected() const;

    Weak<host::Host> machine_;
    std::unique_ptr<host::Link> link_;
    /// Counts the links, so that `poll` can tell when a listener has replaced the one it was working on.
    unsigned generation_ = 0;
    std::string host_;
    int port_;
    bool open_ = false, awaitingPolicy_ = false, policyReceived_ = false;
    std::string received_, unflushed_;
};

}
