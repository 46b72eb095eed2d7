#pragma once

#include "game/Prelude.h"

#include <deque>

namespace game::configurations {
struct Configuration;
}

namespace game::modules {

/// One request or packet of the recent traffic, which the process keeps for the network-log viewer.
/// Credentials in it are masked.
struct NetLog {
    static constexpr std::string_view SEND = "SEND", GET = "GET";

    /// Oldest first.
    static const std::deque<NetLog>& Logs();
    static void Clear();
    static void WriteSend(std::string_view key, const Value& data);
    static void WriteReceive(std::string_view key, const Value& data);
    /// The newest record, when it is of the packet `key`, keeps the note in place of the payload: a packet that is
    /// refused for its size is not kept whole.
    static void ReplaceReceived(std::string_view key, const Value& note);

    static inline std::uint32_t Limit = 700;

    explicit NetLog(double date = 0, std::string key = {}, Value value = {}, std::string_view type = {})
        : date(date), key(std::move(key)), value(std::move(value)), type(type) {}

    void Set(double date, std::string_view key, const Value& value, std::string_view type);

    /// Milliseconds since 1970.
    double date = 0;
    std::string key;
    Value value;
    std::string_view type;
};

class INetLogger : public virtual Object {
public:
    virtual void send(std::string_view key, const Value& data) = 0;
    virtual void receive(std::string_view key, const Value& data) = 0;
};

/// Widens the log to the configuration's limit on its first write.
class NetLoggerManager : public INetLogger {
public:
    static void describe(Describe<NetLoggerManager>& type);

    explicit NetLoggerManager(configurations::Configuration& configuration);

    void send(std::string_view key, const Value& data) override;
    void receive(std::string_view key, const Value& data) override;

private:
    Weak<configurations::Configuration> configuration_;
};

}
