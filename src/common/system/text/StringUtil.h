#pragma once

#include "base/Value.h"

namespace common::system::text {

/// Option bits of `StringUtil::split`.
struct SplitFlags {
    static constexpr unsigned NONE = 0;
    static constexpr unsigned REMOVE_EMPTY = 2;
    static constexpr unsigned REMOVE_WHITESPACE = 4;
    static constexpr unsigned TRIM = 8;
};

/// Operations on texts. Indices, counts and widths are in 16-bit units. White space is space, tab, line feed, form
/// feed and carriage return. Regular expressions follow ECMAScript.
struct StringUtil {
    using Text = std::string_view;
    using MaybeText = std::optional<std::string_view>;

    static constexpr Text EMPTY = "";
    static constexpr int END = 2147483647;
    static constexpr unsigned NO_LIMIT = 4294967295;

    static bool isWhitespace(MaybeText character);
    static std::string trim(Text text) { return trimRight(trimLeft(text)); }
    static std::string trimLeft(Text text);
    static std::string trimRight(Text text);
    static std::string removeAllWhitespaces(Text text);
    static bool isBlank(MaybeText value) { return !value || trim(*value).empty(); }
    static bool isNotBlank(MaybeText value) { return !isBlank(value); }
    /// Unlike `isBlank`, it takes a form feed for content.
    static bool isEmpty(MaybeText text, bool keepWhite = false);
    static bool isNotEmpty(MaybeText text, bool keepWhite = false) { return !isEmpty(text, keepWhite); }

    static bool contains(Text text, Text contains, bool caseSensitive = false);
    static bool startsWith(MaybeText text, MaybeText starts) { return text && starts && text->starts_with(*starts); }
    static bool endsWith(MaybeText text, MaybeText ends) { return text && ends && text->ends_with(*ends); }
    static bool test(MaybeText value, Text pattern);
    /// Digits only; the empty text passes.
    static bool isNumeric(MaybeText value) { return value && value->find_first_not_of("0123456789") == Text::npos; }
    static bool isDigit(MaybeText character) { return character && charIsNumber(character->substr(0, 1)); }
    static bool charIsNumber(Text character) { return character.size() == 1 && isNumeric(character); }
    static bool charIsLatin(Text character);
    static bool charIsCyrillic(Text character);
    /// Alphabetical order; of two texts that differ only in case, the lower-case one comes first.
    static int compareTo(MaybeText text1, MaybeText text2);
    static int compareToIgnoreCase(MaybeText text1, MaybeText text2);
    /// The index of the last key that equals the target, or -1.
    static int binarySearch(const std::vector<std::string>& keys, Text target);
    static std::uint32_t getHash(MaybeText text);

    static std::string replace(Text text, Text oldText, Text newText);
    static std::string replaceRegExp(Text text, Text oldText, Text newText, bool global = false,
                                     bool caseSensitive = false);
    static std::string remove(Text text, Text removeExpression, bool global = false, bool caseSensitive = false);
    static std::string removeAt(Text text, Text removeExpression, int index = 0, bool global = false,
                                bool caseSensitive = false);
    static std::string insert(Text text, Text insertText, int index = END);
    static std::string removeCharsAt(Text text, int index = 0, int count = 0, Text insert = "");
    static std::string removeLeftChars(Text text, int count);
    static std::string removeRightChars(Text text, int count);
    static std::string paddingLeft(MaybeText text, int maxWidth = 0, Text character = " ");
    static std::string paddingRight(MaybeText text, int maxWidth = 0, Text character = " ");
    static std::string padLeft(MaybeText text, int pad) { return paddingLeft(text, pad); }
    static std::string padRight(MaybeText text, int pad) { return paddingRight(text, pad); }
    static std::string duplicateText(Text source, int count = 1);
    static std::string reverse(MaybeText text);
    /// Turns white space into carriage returns. A word longer than the width stays whole, on a line of its own.
    static std::string wordWrap(Text string, int width);

    /// Fills every "{0}", "{1}" and so on in one pass, so an argument's own braces stay as they are.
    /// A single argument that is a list stands for its elements.
    template <class... Args>
    static std::string format(Text text, const Args&... args) {
        return formatWith(text, {Value(args)...});
    }
    static std::string formatWith(Text text, Arguments arguments);

    /// "13:00", or "01:00:00" from an hour on.
    static std::string formatTime(double timeInSeconds);
    /// `date` is in milliseconds since 1970 and is shown as local time; none is now.
    static std::string formatDate(std::optional<double> date = {}, Text format = "{HH}:{mm}:{ss}");
    /// Fills "{name}" with the object's member of that name.
    static std::string formatFrom(Text text, const Value& object);

    static std::vector<std::string> split(MaybeText text, Text delim, unsigned limit = NO_LIMIT,
                                          unsigned splitFlags = SplitFlags::NONE);
    static std::string escapeHTML(Text source);
    static std::string unescapeHTML(Text source);
};

template <class... Args>
std::string formatString(std::string_view text, const Args&... args) {
    return StringUtil::format(text, args...);
}

}

using common::system::text::formatString;
