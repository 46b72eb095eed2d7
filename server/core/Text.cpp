/*
 * Reads files, tidies and measures UTF-8 text, and makes hexadecimal digests and secrets with
 * libsodium. Functions that decode text throw if it is not valid UTF-8.
 */
#include "server/core/Text.h"

#include <sodium.h>
#include <utf8.h>

#include <array>
#include <fstream>
#include <sstream>

namespace server {

namespace {

using Bytes = std::array<unsigned char, 32>;

// Repeated calls are harmless, so each user of the library calls this first and no start-up order
// is needed.
void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hexadecimal(const Bytes& bytes) {
    // Two digits a byte and the closing zero: 65 characters for 32 bytes, of which the string
    // keeps 64.
    std::array<char, 2 * sizeof(Bytes) + 1> text;
    return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The result is a view into `text` and must not outlive it. For nothing but blanks, the whole text
// is removed first; the second search then finds nothing, and npos + 1 wraps to 0, giving an empty
// view.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

int lengthOf(std::string_view text) {
    return static_cast<int>(utf8::utf8to16(text).size());
}

std::string cleanedInput(std::string_view text, int maxLength) {
    std::u32string kept;
    int length = 0;
    for (const char32_t letter : utf8::utf8to32(trimmed(text))) {
        // Letters above 0xFFFF take two 16-bit units. One that would cross the limit is dropped
        // whole, never split: two Latin letters and an emoji, with a limit of 3, leave the two
        // letters.
        length += letter > 0xFFFF ? 2 : 1;
        if (length > maxLength) break;
        kept += letter < U' ' ? U' ' : letter;
    }
    // Trimmed again, since a replaced control character or the cut may have left a blank at an
    // end.
    return std::string(trimmed(utf8::utf32to8(kept)));
}

std::string folded(std::string_view text) {
    std::u32string letters = utf8::utf8to32(text);
    for (char32_t& letter : letters) {
        // Both alphabets have their small letters at the same distance, 32. Ё lies outside the
        // Cyrillic range and needs the next line.
        if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я')) letter += U'a' - U'A';
        if (letter == U'Ё') letter = U'ё';
    }
    return utf8::utf32to8(letters);
}

std::string digest(std::string_view text) {
    startSodium();
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return hexadecimal(hash);
}

std::string newSecret() {
    startSodium();
    Bytes secret;
    randombytes_buf(secret.data(), secret.size());
    return hexadecimal(secret);
}

}
