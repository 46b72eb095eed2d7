#pragma once

#include "game/Prelude.h"

#include <memory>

struct z_stream_s;

namespace game::modules {

struct ParseResult {
    static constexpr std::string_view SUCCESS_STATUS = "successStatus";
    /// The frame is dropped, and the stream stays in step.
    static constexpr std::string_view ERROR_STATUS = "errorStatus";
    static constexpr std::string_view NOT_ENOUGH_BYTES_STATUS = "notEnoughBytesStatus";
    /// The length cannot be right, so nobody knows where the next frame begins.
    static constexpr std::string_view BROKEN_STREAM_STATUS = "brokenStreamStatus";

    bool isSuccess() const { return status == SUCCESS_STATUS; }
    bool isError() const { return status == ERROR_STATUS; }
    bool isNotEnoughBytes() const { return status == NOT_ENOUGH_BYTES_STATUS; }
    bool isBrokenStream() const { return status == BROKEN_STREAM_STATUS; }

    std::string_view status;
    /// How much of the buffer's start was used.
    int bytes = 0;
    Value result;
};

class INetParser : public virtual Object {
public:
    /// Appends the message for a request: its JSON, or a text as it is, and a 0 byte.
    virtual void parse(const Value& value, std::string& buffer) = 0;
    /// Cuts one frame from the start of the buffer: a big-endian length, then that much zlib-compressed JSON.
    virtual ParseResult unparse(std::string_view buffer) = 0;
};

class NetJsonParser : public INetParser {
public:
    static void describe(Describe<NetJsonParser>& type);

    /// What a frame may come to, each a bound on what it can cost: the longest replay of a fight, the largest
    /// frame the game gets, inflates to 1.3 MB holding 114,000 values.
    static constexpr std::size_t LARGEST_BODY = 16 << 20, LARGEST_TEXT = 4 << 20, MOST_VALUES = 300'000;

    NetJsonParser();
    ~NetJsonParser() override;

    void parse(const Value& value, std::string& buffer) override;
    ParseResult unparse(std::string_view buffer) override;

private:
    /// Into the scratch buffer.
    std::span<char> inflateBody(std::string_view body);

    std::unique_ptr<z_stream_s> inflater_;
    std::string scratch_;
};

}
