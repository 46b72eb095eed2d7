// The operations that take a regular expression stand apart because <regex> is so slow to compile.
#include "common/system/text/StringUtil.h"

#include "base/Unicode.h"

#include <locale>
#include <regex>

namespace common::system::text {

namespace {

// The patterns run on std::wstring, one element per code point. With a 16-bit wchar_t, a character
// above U+FFFF would not fit in one element, and the casts in this class and in `wide` would cut
// it.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "patterns run over whole characters");

/// The letter case that a pattern ignores: Unicode's, where the classic locale knows only ASCII letters.
class UnicodeCase : public std::ctype<wchar_t> {
protected:
    wchar_t do_tolower(wchar_t letter) const override { return wchar_t(toLowerCase(char32_t(letter))); }
    wchar_t do_toupper(wchar_t letter) const override { return wchar_t(toUpperCase(char32_t(letter))); }
    const wchar_t* do_tolower(wchar_t* first, const wchar_t* last) const override {
        for (; first != last; ++first)
            *first = do_tolower(*first);
        return last;
    }
    const wchar_t* do_toupper(wchar_t* first, const wchar_t* last) const override {
        for (; first != last; ++first)
            *first = do_toupper(*first);
        return last;
    }
};

// Widening first lets "." or a bracket class take a whole character; on UTF-8 text it would take a
// single byte.
std::wstring wide(std::string_view text) {
    const std::u32string letters = toUtf32(text);
    return std::wstring(letters.begin(), letters.end());
}

std::string narrow(const std::wstring& text) {
    return toUtf8(std::u32string(text.begin(), text.end()));
}

std::wregex compile(std::string_view pattern, bool caseSensitive) {
    // The locale owns the facet and deletes it, so the bare `new` needs no matching delete.
    static const std::locale unicode(std::locale::classic(), new UnicodeCase);
    std::wregex compiled;
    // The locale must be set before the pattern is assigned: `imbue` discards a compiled pattern,
    // and `assign` uses the locale to fold case.
    compiled.imbue(unicode);
    compiled.assign(wide(pattern), caseSensitive ? std::regex::ECMAScript : std::regex::ECMAScript | std::regex::icase);
    return compiled;
}

}

// A match anywhere in the text is enough, so a pattern that must cover the whole text needs "^"
// and "$".
bool StringUtil::test(MaybeText value, Text pattern) {
    return value && std::regex_search(wide(*value), compile(pattern, true));
}

// The new text is a format: "$1" inserts the first group and "$$" a plain dollar sign.
std::string StringUtil::replaceRegExp(Text text, Text oldText, Text newText, bool global, bool caseSensitive) {
    return narrow(
        std::regex_replace(wide(text), compile(oldText, caseSensitive), wide(newText),
                           global ? std::regex_constants::format_default : std::regex_constants::format_first_only));
}

}
