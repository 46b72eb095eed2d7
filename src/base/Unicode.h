#pragma once

#include <string>
#include <string_view>

// Text is UTF-8, but the lengths and indices that the game sees count 16-bit units.
// None of this fails: a broken sequence or half of a pair reads as U+FFFD.
inline namespace base {

std::u16string toUtf16(std::string_view text);
std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u16string_view text);
std::string toUtf8(std::u32string_view text);

/// The text with every broken sequence replaced.
std::string validUtf8(std::string_view text);

/// The number of 16-bit units.
int textLength(std::string_view text);

/// At most `count` units from `start` on; both are held inside the text.
std::string textSlice(std::string_view text, int start, int count = 0x7fffffff);

/// Unicode's one-for-one case mapping of every letter that has one; it keeps the length in 16-bit units, so an
/// index found in the mapped text holds in the original.
std::string toLowerCase(std::string_view text);
std::string toUpperCase(std::string_view text);
char32_t toLowerCase(char32_t letter);
char32_t toUpperCase(char32_t letter);

}
