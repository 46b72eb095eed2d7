/*
 * Writes outgoing requests to the server's socket and records them in the traffic log and the
 * general log. Two forms of a request are kept side by side, the real one for the wire and a
 * masked one for the logs, so anything that is logged must come from the masked form.
 */
#include "game/modules/net/NetConnectionSender.h"

#include "base/Json.h"
#include "common/system/net/Socket.h"
#include "common/system/utils/ObjectUtils.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/Credentials.h"
#include "game/modules/net/NetJsonParser.h"
#include "game/modules/net/NetLog.h"
#include "game/modules/net/ServerConnection.h"

namespace game::modules {

void NetConnectionSender::describe(Describe<NetConnectionSender>& type) {
    type.base<IConnectionSend>().constructor<ISocketConnection&, INetParser&, ILogger&, INetLogger&>();
}

NetConnectionSender::NetConnectionSender(ISocketConnection& connection, INetParser& parser, ILogger& logger,
                                         INetLogger& netLogger)
    : connection_(connection), parser_(parser), logger_(logger), netLogger_(netLogger) {}

void NetConnectionSender::send(const Value& value) {
    const Value request = value.isObject() ? common::system::utils::ObjectUtils::toObject(value) : value;
    // Masked before the link is checked, because the error for a dropped request prints the packet
    // too.
    const Value shown = request.isText() ? maskCredentialsInText(request.text()) : maskCredentials(request);
    if (!connection_->connected()) {
        // The fresh error marks where the dropped request came from.
        const Error trace;
        return logger_->error("send to not connected socket, packet:" + toJson(shown), &trace);
    }

    if (shown.isText()) record(shown.text(), shown);
    // A map such as {"a": 1, "b": 2} gives two records, keyed a and b.
    for (const auto& [name, fields] : shown.entries())
        record(name, fields);

    // The parser appends, so without this the previous request would be sent again.
    buffer_.clear();
    parser_->parse(request, buffer_);
    connection_->socket().writeBytes(buffer_);
    connection_->socket().flush();
}

void NetConnectionSender::record(std::string_view key, const Value& value) {
    netLogger_->send(key, value);
    logger_->note("<-OUT-" + std::string(key));
}

}
