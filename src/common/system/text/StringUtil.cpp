/*
 * Text helpers without state of their own: they trim, compare, pad, cut, escape and fill in
 * placeholders. Texts come in as UTF-8 and a changed one goes out as a new string; a missing text
 * is treated like the empty one. Replacing rests on `cut()`, which breaks a text at a delimiter,
 * and splitting, escaping and the formatting of dates and objects build on these two. Code that
 * looks at single units or letters converts to UTF-16 or UTF-32 first.
 */
#include "common/system/text/StringUtil.h"

#include "base/Numbers.h"
#include "base/Unicode.h"
#include "common/system/utils/BitFlagUtil.h"
#include "common/system/utils/ObjectUtils.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace common::system::text {

using Text = StringUtil::Text;

namespace {

constexpr Text WHITESPACE = " \t\n\f\r";

/// "&" comes first, so that escaping does not escape its own entities.
constexpr std::pair<Text, Text> ENTITIES[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};

// The range check must come before the cast, which would cut U+0120 down to 0x20, a space.
bool isWhite(char16_t unit) {
    return unit < 128 && WHITESPACE.find(char(unit)) != Text::npos;
}

// Compares bytes, which in UTF-8 gives the order of the code points, so it also works for letters
// of several bytes.
bool between(Text text, Text first, Text last) {
    return text >= first && text <= last;
}

// Pads but never cuts: 5 with width 2 gives "05", while 100 stays "100".
std::string digits(double number, int width) {
    return StringUtil::paddingLeft(toText(number), width, "0");
}

// Always gives at least one piece: "a,b," at "," gives "a", "b" and "", and the empty text gives
// one empty piece. An empty delimiter cuts between all letters.
std::vector<std::string> cut(Text text, Text delim) {
    std::vector<std::string> pieces;
    if (delim.empty() && !text.empty()) {
        for (const char32_t letter : toUtf32(text))
            pieces.push_back(toUtf8(std::u32string(1, letter)));
        return pieces;
    }
    // The check for an empty text ends the loop when the delimiter is empty too, since that would
    // be found at 0 forever.
    for (auto at = text.find(delim); at != Text::npos && !text.empty(); at = text.find(delim)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + delim.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

}

bool StringUtil::isWhitespace(MaybeText character) {
    return character && character->size() == 1 && WHITESPACE.find(*character) != Text::npos;
}

std::string StringUtil::trimLeft(Text text) {
    // In a text of white space only, nothing is found and the position is `npos`; `substr` would
    // throw for it, so it is held to the size.
    return std::string(text.substr(std::min(text.find_first_not_of(WHITESPACE), text.size())));
}

std::string StringUtil::trimRight(Text text) {
    // When nothing is found, `npos` + 1 wraps to 0 and the result is empty.
    return std::string(text.substr(0, text.find_last_not_of(WHITESPACE) + 1));
}

std::string StringUtil::removeAllWhitespaces(Text text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return WHITESPACE.find(c) != Text::npos; });
    return result;
}

bool StringUtil::isEmpty(MaybeText text, bool keepWhite) {
    // With `keepWhite` the set to skip is empty, so any character at all counts as content.
    return !text || text->find_first_not_of(keepWhite ? "" : " \n\t\r") == Text::npos;
}

bool StringUtil::contains(Text text, Text contains, bool caseSensitive) {
    if (caseSensitive) return text.find(contains) != Text::npos;
    return toLowerCase(text).find(toLowerCase(contains)) != Text::npos;
}

bool StringUtil::charIsLatin(Text character) {
    return between(character, "A", "Z") || between(character, "a", "z");
}

bool StringUtil::charIsCyrillic(Text character) {
    return between(character, "а", "я") || between(character, "А", "Я");
}

int StringUtil::compareTo(MaybeText text1, MaybeText text2) {
    const int order = compareToIgnoreCase(text1, text2);
    return order != 0 ? order : text2.value_or("").compare(text1.value_or(""));
}

// Only the sign of the result has a meaning, not its size.
int StringUtil::compareToIgnoreCase(MaybeText text1, MaybeText text2) {
    return toLowerCase(text1.value_or("")).compare(toLowerCase(text2.value_or("")));
}

// The keys must be sorted by their UTF-16 units, which differs from byte order for characters
// beyond U+FFFF. The search lands just behind the last equal key, so among duplicates the last one
// is given: "b" in "a", "b", "b", "c" is 2. Without a match the result is -1.
int StringUtil::binarySearch(const std::vector<std::string>& keys, Text target) {
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), target, [](Text a, Text b) { return toUtf16(a) < toUtf16(b); });
    return after != keys.begin() && *(after - 1) == target ? int(after - keys.begin()) - 1 : -1;
}

// Runs over UTF-16 units and wraps at 32 bits, which unsigned arithmetic allows. The empty text
// gives 0. Changing the width of the type or the unit changes every hash.
std::uint32_t StringUtil::getHash(MaybeText text) {
    std::uint32_t hash = 0;
    for (const char16_t unit : toUtf16(text.value_or("")))
        hash = hash * 129 + unit + 2654404609u;
    return hash;
}

// Joins the pieces with the new text between them. `joint` is still empty before the first piece
// and is the new text from then on. What is inserted is not searched again, and an empty `oldText`
// puts the new text between all letters: "abc" with "-" gives "a-b-c".
std::string StringUtil::replace(Text text, Text oldText, Text newText) {
    std::string result;
    Text joint;
    for (const std::string& piece : cut(text, oldText))
        result.append(std::exchange(joint, newText)).append(piece);
    return result;
}

std::string StringUtil::remove(Text text, Text removeExpression, bool global, bool caseSensitive) {
    return replaceRegExp(text, removeExpression, "", global, caseSensitive);
}

// The expression sees only the part from `index` on, so an anchor for the start matches there.
std::string StringUtil::removeAt(Text text, Text removeExpression, int index, bool global, bool caseSensitive) {
    return textSlice(text, 0, index) + remove(textSlice(text, index), removeExpression, global, caseSensitive);
}

std::string StringUtil::insert(Text text, Text insertText, int index) {
    return textSlice(text, 0, index).append(insertText) + textSlice(text, index);
}

// For a count of 0 or less `insert` is not put in either. The tail is cut in two steps, so that
// `index` and `count` are never added, which could overflow for a very large count.
std::string StringUtil::removeCharsAt(Text text, int index, int count, Text insert) {
    if (count <= 0) return std::string(text);
    return textSlice(text, 0, index).append(insert) + textSlice(textSlice(text, index), count);
}

std::string StringUtil::removeLeftChars(Text text, int count) {
    return textSlice(text, count);
}

std::string StringUtil::removeRightChars(Text text, int count) {
    return textSlice(text, 0, textLength(text) - std::max(count, 0));
}

// `character` is repeated once for each missing place: "7" to width 3 with "0" gives "007". A
// longer `character` therefore exceeds the width. A text that is already wide enough gets a count
// of 0 or less and stays as it is.
std::string StringUtil::paddingLeft(MaybeText text, int maxWidth, Text character) {
    const Text given = text.value_or("");
    return duplicateText(character, std::max(maxWidth, 0) - textLength(given)).append(given);
}

std::string StringUtil::paddingRight(MaybeText text, int maxWidth, Text character) {
    const Text given = text.value_or("");
    return std::string(given) + duplicateText(character, std::max(maxWidth, 0) - textLength(given));
}

std::string StringUtil::duplicateText(Text source, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += source;
    return result;
}

std::string StringUtil::reverse(MaybeText text) {
    // By whole characters: the halves of a pair have no form of their own in UTF-8.
    std::u32string letters = toUtf32(text.value_or(""));
    std::reverse(letters.begin(), letters.end());
    return toUtf8(letters);
}

// Breaks lines by turning a white space into "\r", so the length never changes: "ab cd ef" with
// width 4 becomes "ab\rcd\ref". A word longer than the width is not split; the line then runs on
// to the next white space.
std::string StringUtil::wordWrap(Text string, int width) {
    std::u16string units = toUtf16(string);
    int lineStart = 0, lastWhite = -1;
    for (int i = 0; i < int(units.size()); ++i) {
        const bool full = i - lineStart >= width;
        if (units[i] == '\r' && !full) {
            lineStart = i;
            lastWhite = -1;
            continue;
        }
        // Comes before the test for a full line, so that a space right behind the last place can
        // be the break: "ab cd ef" with width 5 breaks after "cd".
        if (isWhite(units[i])) lastWhite = i;
        if (!full || lastWhite < 0) continue;
        units[lastWhite] = '\r';
        lineStart = std::exchange(lastWhite, -1) + 1;
    }
    return toUtf8(units);
}

// A single argument that is an array stands for the whole list of arguments.
std::string StringUtil::formatWith(Text text, Arguments arguments) {
    if (arguments.size() == 1 && arguments[0].isArray()) arguments = arguments[0].elements();
    // In one pass: an argument is inserted as it stands, and a player's name that reads "{1}" stays that name.
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : Text::npos;
        const Text digits = close == Text::npos ? Text() : text.substr(1, close - 1);
        // Only an index written as "{N}" is a placeholder, so "{01}" stays in the text.
        const bool canonical = !digits.empty() && isNumeric(digits) && (digits.size() == 1 || digits.front() != '0');
        // Starts out of range and stays so when there is no number or `from_chars` fails because
        // it is too large; the text is then kept.
        std::size_t index = arguments.size();
        if (canonical) std::from_chars(digits.data(), digits.data() + digits.size(), index);
        const bool filled = index < arguments.size();
        // Without a match only one byte is copied, so a placeholder inside is still found: in
        // "{{0}" the first brace is kept and "{0}" is filled.
        result += filled ? arguments[index].toString() : std::string(text.substr(0, 1));
        text.remove_prefix(filled ? close + 1 : 1);
    }
    return result;
}

// Fractions are dropped and hours shown only when there are any: 3725.9 gives "01:02:05" and 65
// gives "01:05". Negative, infinite and NaN times give "00:00".
std::string StringUtil::formatTime(double timeInSeconds) {
    const double whole = timeInSeconds > 0 && std::isfinite(timeInSeconds) ? std::floor(timeInSeconds) : 0;
    const double hours = std::floor(whole / 3600);
    return (hours > 0 ? digits(hours, 2) + ":" : "") + digits(std::fmod(std::floor(whole / 60), 60), 2) + ":" +
           digits(std::fmod(whole, 60), 2);
}

std::string StringUtil::formatDate(std::optional<double> date, Text format) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double time =
        std::floor(date.value_or(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count()));
    const std::time_t seconds = toUint(time / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Minutes by which local time lies behind UTC, so two hours ahead gives -120.
    const int offset = -int(local.tm_gmtoff / 60);

    const std::pair<Text, std::string> fields[] = {
        {"{HH}", digits(local.tm_hour, 2)},
        {"{H}", digits(local.tm_hour, 1)},
        {"{mm}", digits(local.tm_min, 2)},
        {"{m}", digits(local.tm_min, 1)},
        {"{ss}", digits(local.tm_sec, 2)},
        {"{s}", digits(local.tm_sec, 1)},
        {"{ms}", digits(std::fmod(time, 1000), 3)},
        {"{d}", digits(local.tm_mday, 2)},
        {"{M}", digits(local.tm_mon + 1, 2)},
        {"{yy}", digits(local.tm_year % 100, 2)},
        {"{yyyy}", toText(local.tm_year + 1900)},
        {"{time}", toText(time)},
        {"{tz}", (offset > 0 ? "+" : "") + toText(offset)},
    };
    // The braces belong to each placeholder, so "{m}" does not match inside "{mm}", and no value
    // contains braces that a later round could take up.
    std::string result(format);
    for (const auto& [placeholder, value] : fields)
        result = replace(result, placeholder, value);
    return result;
}

std::string StringUtil::formatFrom(Text text, const Value& object) {
    using utils::ObjectUtils;
    if (isEmpty(text)) return "";
    std::string result(text);
    // Leaves out methods and properties that can only be written, as their values cannot be read
    // for the text.
    const unsigned readable = ObjectUtils::ALL_FLAG & ~(ObjectUtils::METHOD_FLAG | ObjectUtils::PROPERTY_WRITE_FLAG);
    const std::vector<std::string> names =
        ObjectUtils::getNamesOfMembers(object, readable).value_or(std::vector<std::string>());
    for (const std::string& name : names)
        result = replace(result, "{" + name + "}", utils::readMember(object, name).toString());
    return result;
}

std::vector<std::string> StringUtil::split(MaybeText text, Text delim, unsigned limit, unsigned splitFlags) {
    const auto has = [&](unsigned flag) { return utils::BitFlagUtil::getFlag(splitFlags, flag); };
    std::vector<std::string> pieces = cut(text.value_or(""), delim);
    // The limit counts the pieces before any are filtered out: "a,,b" with limit 2 and
    // `REMOVE_EMPTY` leaves only "a". The size is compared first because `resize` would otherwise
    // add empty pieces.
    if (pieces.size() > limit) pieces.resize(limit);
    std::erase_if(pieces, [&](const std::string& piece) {
        return (has(SplitFlags::REMOVE_EMPTY) && piece.empty()) ||
               (has(SplitFlags::REMOVE_WHITESPACE) && isEmpty(piece));
    });
    // Runs after the filter, so a piece of blanks passes `REMOVE_EMPTY` alone and is then trimmed
    // to an empty one.
    if (has(SplitFlags::TRIM)) std::transform(pieces.begin(), pieces.end(), pieces.begin(), trim);
    return pieces;
}

std::string StringUtil::escapeHTML(Text source) {
    std::string result(source);
    for (const auto& [character, entity] : ENTITIES)
        result = replace(result, character, entity);
    return result;
}

// Reads the text once from left to right and never looks at its own output, so "&amp;lt;" becomes
// "&lt;" and not "<". Entities match in any case, and an "&" that starts none of them is copied.
std::string StringUtil::unescapeHTML(Text source) {
    std::string result;
    while (!source.empty()) {
        const auto match = std::find_if(std::begin(ENTITIES), std::end(ENTITIES), [&](const auto& entry) {
            return source.front() == '&' && toLowerCase(source.substr(0, entry.second.size())) == entry.second;
        });
        const bool found = match != std::end(ENTITIES);
        result += found ? match->first : source.substr(0, 1);
        source.remove_prefix(found ? match->second.size() : 1);
    }
    return result;
}

}
