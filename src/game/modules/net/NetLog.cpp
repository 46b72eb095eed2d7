/*
 * Keeps the recent traffic in one list for the whole process, masking credentials before a record
 * is stored. The logger manager copies the configured limit into the shared NetLog::Limit and then
 * writes; requests and packets take the same path and differ only in their type.
 */
#include "game/modules/net/NetLog.h"

#include "game/application/Environment.h"
#include "game/configurations/Configuration.h"
#include "game/modules/net/Credentials.h"
#include "host/Clock.h"
#include "host/Host.h"

namespace game::modules {

namespace {

std::deque<NetLog> records;

/// A full log hands its oldest record on to the newest.
void write(std::string_view key, const Value& data, std::string_view type) {
    const double now = currentHost().clock().wallTime();
    // The test for an empty list means that a limit of 0 still keeps one record. A lowered limit
    // does not shrink the list: 700 records stay 700, as each write then replaces one.
    if (records.empty() || records.size() < NetLog::Limit) {
        records.emplace_back(now, std::string(key), maskCredentials(data), type);
        return;
    }
    NetLog oldest = std::move(records.front());
    records.pop_front();
    oldest.Set(now, key, maskCredentials(data), type);
    records.push_back(std::move(oldest));
}

}

void NetLog::Set(double date, std::string_view key, const Value& value, std::string_view type) {
    this->date = date;
    this->key = key;
    this->value = value;
    // Kept as a view, so the text must outlive the record, as SEND and GET do.
    this->type = type;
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
    // Looks at the last record alone, so the call must come before other traffic is logged.
    if (!records.empty() && records.back().type == GET && records.back().key == key) records.back().value = note;
}

void NetLoggerManager::describe(Describe<NetLoggerManager>& type) {
    type.base<INetLogger>().constructor<Configuration&>();
}

NetLoggerManager::NetLoggerManager(Configuration& configuration) : configuration_(configuration) {}

void NetLoggerManager::send(std::string_view key, const Value& data) {
    // Copied at each write, so a changed configuration counts from the next record.
    NetLog::Limit = configuration_->maxNetLogs;
    NetLog::WriteSend(key, data);
}

void NetLoggerManager::receive(std::string_view key, const Value& data) {
    NetLog::Limit = configuration_->maxNetLogs;
    NetLog::WriteReceive(key, data);
}

}
