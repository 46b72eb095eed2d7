/*
 * Drives one link at a time from the host's `polled` signal. Each poll reports the opening first,
 * then new bytes, then the end of the link. Arrivals collect until `readBytes` takes them, and
 * writes until `flush` sends them. With a policy switch on, a first link only carries the policy
 * request, and its answer makes way for a second link to the same address.
 */
#include "common/system/net/Socket.h"

#include "base/Log.h"
#include "common/system/Type.h"
#include "host/Host.h"
#include "host/Network.h"

namespace common::system::net {

using namespace std::string_view_literals;
using State = host::Link::State;

void Socket::describe(Describe<Socket>& type) {
    type.base<ITypeObject, IDisposable>()
        .property("host", &Socket::host)
        .property("port", &Socket::port)
        .property("connected", &Socket::connected)
        .property("policyReceived", &Socket::policyReceived)
        .field("loadPolicyFile", &Socket::loadPolicyFile)
        .field("processPolicy", &Socket::processPolicy);
}

const Type& Socket::getType() const {
    return Type::of(Class::of(*this));
}

Socket::Socket(host::Host& machine, const std::string& host, int port) : machine_(machine), port_(port) {
    machine.polled.add({this, &Socket::poll});
    // Both policy switches are still false here, so this connect goes without a policy exchange.
    if (!host.empty()) connect(host, port);
}

Socket::~Socket() = default;

void Socket::connect(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    awaitingPolicy_ = processPolicy || loadPolicyFile;
    if (processPolicy) policyReceived_ = false;
    openLink();
}

void Socket::reconnect() {
    if (open_) close();
    connect(host_, port_);
}

void Socket::dispose() {
    if (open_) close();
}

void Socket::openLink() {
    // Ends the old link's generation and empties both buffers, so that none of its bytes reach the
    // new link.
    close();
    link_ = machine_->network().connect(host_, port_);
}

void Socket::close() {
    ++generation_;
    link_.reset();
    open_ = false;
    received_.clear();
    unflushed_.clear();
}

void Socket::readBytes(std::string& buffer) {
    buffer += received_;
    received_.clear();
}

void Socket::requireConnected() const {
    if (!connected()) throw IllegalOperationError("the socket is not connected");
}

void Socket::writeBytes(std::string_view bytes) {
    requireConnected();
    unflushed_ += bytes;
}

void Socket::flush() {
    requireConnected();
    link_->send(unflushed_);
    unflushed_.clear();
}

void Socket::poll() {
    if (!link_) return;
    const unsigned polled = generation_;
    std::string bytes;
    const State state = link_->poll(bytes);

    // The exchange makes this happen once a link: later polls find `open_` already set.
    if (state == State::Open && !std::exchange(open_, true)) guarded([&] { onOpen(); });
    // A listener of `opened` may have closed or replaced the link; the bytes then belong to the
    // old one and are dropped.
    if (polled == generation_ && !bytes.empty()) guarded([&] { onBytes(bytes); });
    if (polled != generation_ || state == State::Open || state == State::Connecting) return;

    // Taken out before `close` resets `link_`, because the error's id and text are still needed.
    // With the socket already closed, a listener can connect again at once.
    const std::unique_ptr<host::Link> ended = std::move(link_);
    // This also discards unread bytes, so a listener has to read them by `dataArrived`; when
    // `closed` fires, none are left.
    close();
    if (state == State::Closed)
        closed();
    else
        (state == State::Denied ? securityError : ioError)(ended->errorId, ended->errorText);
}

void Socket::onOpen() {
    // The `sv` literal keeps the zero byte at the end as part of the request; a plain C string
    // would lose it.
    if (awaitingPolicy_)
        link_->send("<policy-file-request />\0"sv);
    else
        opened();
}

void Socket::onBytes(const std::string& bytes) {
    if (!awaitingPolicy_) {
        received_ += bytes;
        dataArrived(int(bytes.size()));
    } else if (bytes.find('\0') != std::string::npos) {
        // Only the socket's own handshake receives the answer; the runtime's policy load keeps it to itself.
        if (processPolicy) policyReceived_ = true;
        // Cleared before the second link opens, so that its opening fires `opened`. The new
        // generation makes the running `poll` stop there.
        awaitingPolicy_ = false;
        openLink();
    }
}

}
