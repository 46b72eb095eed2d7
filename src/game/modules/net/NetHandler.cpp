/*
 * Keeps the commands for each packet name and runs them in the order in which they were added. A
 * run converts the payload, injects the command and then executes it.
 */
#include "game/modules/net/NetHandler.h"

#include "common/system/utils/ObjectUtils.h"

namespace game::modules {

void NetCommand::describe(Describe<NetCommand>& type) {
    type.constructor<>();
}

void INetErrorHandler::describe(Describe<INetErrorHandler>& type) {
    type.base<INetHandler>();
}

void NetHandler::describe(Describe<NetHandler>& type) {
    type.base<INetHandler>().inject("injector", &NetHandler::injector_);
}

void NetHandler::add(const Packet& packet, Ref<NetCommand> command) {
    commands_[std::string(packet.name)].push_back(std::move(command));
}

void NetHandler::remove(const Packet& packet, const NetCommand& command) {
    std::vector<Ref<NetCommand>>& list = commands_[std::string(packet.name)];
    // One match goes at a time, so a command added twice has to be removed twice.
    if (const auto found = std::find(list.begin(), list.end(), &command); found != list.end()) list.erase(found);
}

void NetHandler::invoke(std::string_view key, const Value& value) {
    const auto found = commands_.find(key);
    if (found == commands_.end()) return;
    // The loop runs over a copy, so a command may add or remove commands, itself included, without
    // upsetting it.
    for (const Ref<NetCommand>& command : std::vector(found->second)) {
        const Value payload = common::system::utils::ObjectUtils::toType(value, command->dataType());
        injector_->inject(*command);
        command->execute(payload);
    }
}

}
