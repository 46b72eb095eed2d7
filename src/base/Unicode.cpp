/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and builds slicing and case mapping on top. Text
 * coming from UTF-8 is repaired by validUtf8 before an unchecked decoder reads it. Text going to
 * UTF-8 ends in the UTF-32 overload of toUtf8, which swaps surrogates and out-of-range values for
 * U+FFFD. Slices therefore work on UTF-16 units and case mapping on whole characters.
 */
#include "base/Unicode.h"

#include <algorithm>
#include <iterator>
#include <utf8cpp/utf8.h>

inline namespace base {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

/// A character's one-for-one capital and small letter, 0 where it has none.
struct CaseMapping {
    char32_t code, upper, lower;
};

constexpr CaseMapping CASES[] = {
#include "CaseTable.inc"
};

char32_t mapCase(char32_t letter, bool toLower) {
    // The binary search needs CASES sorted by ascending code. A letter without a row, or with 0 in
    // the wanted column, comes back unchanged.
    const auto row = std::lower_bound(std::begin(CASES), std::end(CASES), letter,
                                      [](const CaseMapping& mapping, char32_t code) { return mapping.code < code; });
    if (row == std::end(CASES) || row->code != letter) return letter;
    const char32_t mapped = toLower ? row->lower : row->upper;
    return mapped != 0 ? mapped : letter;
}

std::string mapCase(std::string_view text, bool toLower) {
    std::u32string letters = toUtf32(text);
    for (char32_t& letter : letters)
        letter = mapCase(letter, toLower);
    return toUtf8(letters);
}

}

std::string validUtf8(std::string_view text) {
    if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
    std::string result;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(result), REPLACEMENT);
    return result;
}

std::u16string toUtf16(std::string_view text) {
    // The unchecked decoder does not test its input, so a broken sequence could make it read past
    // the end.
    const std::string valid = validUtf8(text);
    std::u16string result;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::u32string toUtf32(std::string_view text) {
    const std::string valid = validUtf8(text);
    std::u32string result;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(result));
    return result;
}

std::string toUtf8(std::u16string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A high unit followed by a low one makes one character: D83D DE00 gives 10000 + (3D <<
        // 10) + 200 = 1F600, all in hex. A lone half is passed on as it is and becomes U+FFFD in
        // the overload below.
        const bool paired = (text[i] & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00;
        letters += paired ? char32_t(0x10000 + ((text[i] & 0x3FF) << 10) + (text[i + 1] & 0x3FF)) : char32_t(text[i]);
        if (paired) ++i;
    }
    return toUtf8(letters);
}

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t letter : text)
        utf8::unchecked::append(isSurrogate(letter) || letter > 0x10FFFF ? REPLACEMENT : letter,
                                std::back_inserter(result));
    return result;
}

int textLength(std::string_view text) {
    return static_cast<int>(toUtf16(text).size());
}

std::string textSlice(std::string_view text, int start, int count) {
    const std::u16string units = toUtf16(text);
    // Clamping keeps substr from throwing, and a negative count gives an empty text. A cut through
    // a surrogate pair leaves a lone half, which becomes U+FFFD: the first unit of a two-unit
    // character is not that character.
    const int from = std::clamp(start, 0, static_cast<int>(units.size()));
    return toUtf8(std::u16string_view(units).substr(from, std::max(count, 0)));
}

std::string toLowerCase(std::string_view text) {
    return mapCase(text, true);
}

std::string toUpperCase(std::string_view text) {
    return mapCase(text, false);
}

char32_t toLowerCase(char32_t letter) {
    return mapCase(letter, true);
}

char32_t toUpperCase(char32_t letter) {
    return mapCase(letter, false);
}

}
