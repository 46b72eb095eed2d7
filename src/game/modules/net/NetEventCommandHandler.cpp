/*
 * Collects the bytes that arrive on the connection, cuts them into frames with the parser and
 * passes each packet of a frame to the normal table or the error table. An unfinished frame stays
 * in received_ until a later arrival completes it, while used_ marks how far the cutting has come.
 */
#include "game/modules/net/NetEventCommandHandler.h"

#include "common/system/net/Socket.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/NetJsonParser.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/ServerConnection.h"

namespace game::modules {

void NetEventCommandHandler::describe(Describe<NetEventCommandHandler>& type) {
    type.constructor<ISocketConnection&, INetParser&, INetHandler&, INetErrorHandler&, ILogger&, INetLogger&>();
}

NetEventCommandHandler::NetEventCommandHandler(ISocketConnection& connection, INetParser& parser, INetHandler& packets,
                                               INetErrorHandler& errors, ILogger& logger, INetLogger& netLogger)
    : connection_(connection), parser_(parser), packets_(packets), errors_(errors), logger_(logger),
      netLogger_(netLogger) {
    connection.addEventListener(NetSocketDataEvent::SOCKET_DATA, {this, &NetEventCommandHandler::onData});
    // Both ends of a link's life empty the buffer: half a frame from the old link would put the
    // new one's frames out of step.
    connection.addEventListener(NetEvent::CLOSE, {this, &NetEventCommandHandler::forgetBytes});
    connection.addEventListener(NetEvent::CONNECT, {this, &NetEventCommandHandler::forgetBytes});
}

void NetEventCommandHandler::onData() {
    Socket& socket = connection_->socket();
    if (socket.bytesAvailable() == 0) return;
    // The bytes that were cut are dropped once for the whole arrival: a copy for each frame would grow with the square
    // of the frames that one arrival carries.
    socket.readBytes(received_);
    while (true) {
        const ParseResult cut = parser_->unparse(std::string_view(received_).substr(used_));
        if (cut.isNotEnoughBytes()) break;
        if (cut.isBrokenStream()) {
            // The return skips the erase below. ServerConnection::abandon dispatches the close
            // event, so forgetBytes clears the buffer and the offset instead.
            logger_->error("the server sent an impossible frame length");
            return connection_->abandon();
        }
        // Moved on before the dispatch: a handler may close the link and so reset the offset to 0,
        // and adding to it afterwards would point past the emptied buffer.
        used_ += cut.bytes;
        dispatchFrame(cut.result);
    }
    // With 120 bytes received and two frames of 50 cut, the last 20 move to the front and the
    // offset returns to 0.
    received_.erase(0, std::exchange(used_, 0));
}

void NetEventCommandHandler::forgetBytes() {
    received_.clear();
    used_ = 0;
}

void NetEventCommandHandler::dispatchFrame(const Value& frame) {
    for (const Value::Entry& packet : frame.entries())
        guarded([&] { dispatchPacket(packet.first, packet.second); });
}

void NetEventCommandHandler::dispatchPacket(const std::string& key, const Value& payload) {
    netLogger_->receive(key, payload);
    logger_->note("-IN->" + key);
    if (payload.has("error"))
        errors_->invoke(key, payload["error"]);
    else
        packets_->invoke(key, payload);
}

}
