/*
 * Logs each error packet and then hands it to the command registered for its key.
 */
#include "game/net/NetErrorListener.h"

#include "base/Json.h"
#include "game/locations/LocationModel.h"
#include "game/modules/net/Credentials.h"

namespace game::net {

void UserCardErrorCommand::describe(Describe<UserCardErrorCommand>& type) {
    type.base<NetCommand>().inject("locationModel", &UserCardErrorCommand::locationModel_);
}

void UserCardErrorCommand::execute(const Value&) {
    // In a battle or not, nothing changes: the battle takes the card back when "cancelUseCard" follows.
    [[maybe_unused]] const bool inBattle = locationModel_ && locationModel_->loaded();
}

void NetErrorListener::describe(Describe<NetErrorListener>& type) {
    type.base<NetHandler, INetErrorHandler>().constructor<ILogger&>();
}

NetErrorListener::NetErrorListener(ILogger& logger) : logger_(logger) {
    // Registered although it changes nothing, so "useCard" has a command of its own.
    add(NetErrorPacket::USE_CARD, make<UserCardErrorCommand>());
}

void NetErrorListener::invoke(std::string_view key, const Value& value) {
    // Maps and arrays are masked before they become text; other values are logged as they are.
    logger_->alert(value.isMap() || value.isArray() ? toJson(maskCredentials(value)) : value.toString());
    // Comes after the log, so an error without a command is still recorded. The command gets the
    // payload unmasked.
    NetHandler::invoke(key, value);
}

}
