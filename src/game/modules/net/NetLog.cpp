#include "game/modules/net/NetLog.h"

#include "game/application/Environment.h"
#include "game/configurations/Configuration.h"
#include "game/modules/net/Credentials.h"
#include "host/Clock.h"
#include "host/Host.h"

namespace game::modules {

namespace {

std::deque<NetLog> records;

void write(std::string_view key, const Value& data, std::string_view type) {
    records.push_back({currentHost().clock().wallTime(), std::string(key), maskCredentials(data), type});
    if (records.size() > NetLog::Limit) records.pop_front();
}

}

const std::deque<NetLog>& NetLog::Logs() {
    return records;
}

void NetLog::Clear() {
    records.clear();
}

void NetLog::WriteSend(std::string_view key, const Value& data) {
    write(key, data, SEND);
}

void NetLog::WriteReceive(std::string_view key, const Value& data) {
    write(key, data, GET);
}

void NetLog::ReplaceReceived(std::string_view key, const Value& note) {
    if (!records.empty() && records.back().type == GET && records.back().key == key) records.back().value = note;
}

void NetLoggerManager::describe(Describe<NetLoggerManager>& type) {
    type.base<INetLogger>();
}

void NetLoggerManager::send(std::string_view key, const Value& data) {
    NetLog::Limit = Configuration::maxNetLogs;
    NetLog::WriteSend(key, data);
}

void NetLoggerManager::receive(std::string_view key, const Value& data) {
    NetLog::Limit = Configuration::maxNetLogs;
    NetLog::WriteReceive(key, data);
}

}
