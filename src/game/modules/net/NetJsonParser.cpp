/*
 * Encodes requests as text ended by a 0 byte, and decodes the server's frames. Decoding checks the
 * length, inflates the body into a scratch buffer, strips control characters and counts the values
 * before it builds the JSON. A frame that fails after the length check still reports its size, so
 * that the caller can step over it. One inflater and one buffer serve all frames, so an inflated
 * text holds only until the next call.
 */
#include "game/modules/net/NetJsonParser.h"

#include "base/Json.h"

#define ZLIB_CONST
#include <zlib.h>

namespace game::modules {

namespace {

constexpr std::size_t LENGTH_BYTES = 4;

bool isControl(char byte) {
    // Bytes from 0x80 up fall outside the range whether char is signed or not, so multi-byte UTF-8
    // text is kept.
    return byte >= 0x01 && byte <= 0x1F;
}

/// At least the number of values in the text, counted without building them: each value but the first follows a
/// separator or an opening bracket outside a string.
std::size_t valuesAtMost(std::string_view text) {
    // The text {"a":[1,2]} gives 5: this 1, then the brace, the colon, the bracket and the comma.
    std::size_t values = 1;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (byte == '\\')
                ++i;
            else if (byte == '"')
                inString = false;
        } else if (byte == '"') {
            inString = true;
        } else if (byte == ',' || byte == ':' || byte == '[' || byte == '{') {
            ++values;
        }
    }
    return values;
}

}

void NetJsonParser::describe(Describe<NetJsonParser>& type) {
    type.base<INetParser>();
}

// make_unique zeroes the stream, and zlib takes null allocators to mean its own.
NetJsonParser::NetJsonParser() : inflater_(std::make_unique<z_stream>()), scratch_(64 << 10, '\0') {
    if (inflateInit(inflater_.get()) != Z_OK) throw std::bad_alloc();
}

NetJsonParser::~NetJsonParser() {
    inflateEnd(inflater_.get());
}

void NetJsonParser::parse(const Value& value, std::string& buffer) {
    buffer += value.isText() ? value.toString() : toJson(value);
    buffer += '\0';
}

ParseResult NetJsonParser::unparse(std::string_view buffer) {
    if (buffer.size() < LENGTH_BYTES) return {ParseResult::NOT_ENOUGH_BYTES_STATUS};
    std::size_t length = 0;
    // The bytes 00 00 01 02 give 258, so that frame takes 262 bytes in all.
    for (const unsigned char byte : buffer.substr(0, LENGTH_BYTES))
        length = length << 8 | byte;
    // Tested before the wait for more bytes, or an impossible length would let the caller's buffer
    // grow without a frame ever being cut.
    if (length > LARGEST_BODY) return {ParseResult::BROKEN_STREAM_STATUS};
    if (buffer.size() < LENGTH_BYTES + length) return {ParseResult::NOT_ENOUGH_BYTES_STATUS};
    // Within `LARGEST_BODY`, so it fits.
    const int frame = int(LENGTH_BYTES + length);

    try {
        const std::span<char> text = inflateBody(buffer.substr(LENGTH_BYTES, length));
        const std::size_t kept = std::remove_if(text.begin(), text.end(), isControl) - text.begin();
        if (valuesAtMost({text.data(), kept}) > MOST_VALUES) throw SyntaxError("it holds too many values");
        return {ParseResult::SUCCESS_STATUS, frame, parseJson({text.data(), kept})};
    } catch (const SyntaxError&) {
        return {ParseResult::ERROR_STATUS, frame};
    }
}

std::span<char> NetJsonParser::inflateBody(std::string_view body) {
    z_stream& stream = *inflater_;
    // Also sets total_out to 0, which is the write offset below, and clears what a failed body
    // left behind.
    inflateReset(&stream);
    stream.next_in = reinterpret_cast<const Bytef*>(body.data());
    stream.avail_in = uInt(body.size());
    while (true) {
        // Worked out anew in each round, as the resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(scratch_.data()) + stream.total_out;
        stream.avail_out = uInt(scratch_.size() - stream.total_out);
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) return {scratch_.data(), stream.total_out};
        // Room left in the output without the end of the stream means that the body was cut short.
        if (status != Z_OK || stream.avail_out > 0) throw SyntaxError("it does not inflate");
        // Six doublings take the buffer from 64 KB to the 4 MB limit.
        if (scratch_.size() >= LARGEST_TEXT) throw SyntaxError("it inflates to too much");
        scratch_.resize(scratch_.size() * 2);
    }
}

}
