#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace server {

std::string readFile(const std::filesystem::path& path);

std::string_view trimmed(std::string_view text);

/// In the client's 16-bit units.
int lengthOf(std::string_view text);

/// A player's input without control characters or outer blanks, cut to `maxLength` of the client's 16-bit units.
std::string cleanedInput(std::string_view text, int maxLength);

/// Lower case, for the Latin and Cyrillic alphabets.
std::string folded(std::string_view text);

/// A cryptographic hash, in hexadecimal.
std::string digest(std::string_view text);

/// 256 bits from the system's generator, in hexadecimal. Never from the game's seed.
std::string newSecret();

}
