/*
 * Wraps a socket as the link to the server and turns its signals into events on the connection
 * itself. Requests to connect or close go down to the socket, and its signals come back through
 * private methods that log them and dispatch. Arrived bytes stay in the socket, where a listener
 * to the data event reads them.
 */
#include "game/modules/net/ServerConnection.h"

#include "common/system/net/Socket.h"
#include "game/application/Environment.h"
#include "game/modules/logs/Logger.h"

namespace game::modules {

auto NetSocketDataEvent::initializeEvent(Arguments arguments) -> Event& {
    // For an arrival of 512 bytes onData passes {512, 0}, so the total stays 0.
    bytesLoaded = arguments[0].toInt();
    bytesTotal = arguments[1].toInt();
    return *this;
}

void ISocketConnection::describe(Describe<ISocketConnection>& type) {
    type.base<IEventListener>();
}

void ServerConnection::describe(Describe<ServerConnection>& type) {
    type.base<EventDispatcher, ISocketConnection>().constructor<ILogger&>();
}

ServerConnection::ServerConnection(ILogger& logger) : socket_(make<Socket>(currentHost())), logger_(logger) {
    socket_->opened.add({this, &ServerConnection::onConnect});
    socket_->closed.add({this, &ServerConnection::onClose});
    socket_->dataArrived.add({this, &ServerConnection::onData});
    // Both error signals carry just an id and a text, so each lambda adds the event class and type
    // that tell them apart.
    socket_->ioError.add({this, [this](int id, const std::string& text) {
                              onError(classOf<NetIOErrorEvent>(), NetIOErrorEvent::IO_ERROR, id, text);
                          }});
    socket_->securityError.add({this, [this](int id, const std::string& text) {
                                    onError(classOf<NetSecurityErrorEvent>(), NetSecurityErrorEvent::SECURITY_ERROR, id,
                                            text);
                                }});
}

void ServerConnection::connect(const std::string& host, int port) {
    logger_->note(">>>user connection: connect: " + host + ":" + std::to_string(port));
    // Set before the attempt, so that reconnect can repeat a first connect that failed.
    everAsked_ = true;
    socket_->connect(host, port);
}

void ServerConnection::reconnect() {
    if (!everAsked_) return;
    logger_->note(">>>user connection: reconnect: " + address());
    socket_->reconnect();
}

void ServerConnection::close() {
    logger_->note(">>>user connection: close");
    socket_->close();
}

void ServerConnection::abandon() {
    // The socket's own close raises nothing when the client asks for it, so onClose is called by
    // hand to tell the listeners. It comes second: a listener may reconnect at once, and closing
    // after that would end the new link.
    socket_->close();
    onClose();
}

const std::string& ServerConnection::host() const {
    return socket_->host();
}

int ServerConnection::port() const {
    return socket_->port();
}

bool ServerConnection::connected() const {
    return socket_->connected();
}

std::string ServerConnection::address() const {
    return host() + ":" + std::to_string(port());
}

void ServerConnection::onConnect() {
    logger_->note(">>>connection: connected: " + address());
    dispatchEventAs<NetEvent>(NetEvent::CONNECT);
}

void ServerConnection::onClose() {
    logger_->note(">>>connection: closed: " + address());
    dispatchEventAs<NetEvent>(NetEvent::CLOSE);
}

void ServerConnection::onData(int size) {
    dispatchEventAs<NetSocketDataEvent>(NetSocketDataEvent::SOCKET_DATA, false, socket_, {size, 0});
}

void ServerConnection::onError(const Class& eventClass, std::string_view type, int id, const std::string& text) {
    logger_->note(formatString(">>>connection: {0}: {1}, {2}", type, id, text));
    // The order in the braces matters: NetErrorEvent::initializeEvent reads the id at index 0 and
    // the text at index 1.
    dispatchEventAs(eventClass, type, false, text, {id, text});
}

}
