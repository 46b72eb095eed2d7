// The operations that take a regular expression stand apart because <regex> is so slow to compile.
#include "common/system/text/StringUtil.h"

#include <regex>

namespace common::system::text {

bool StringUtil::test(MaybeText value, Text pattern) {
    return value && std::regex_search(value->begin(), value->end(), std::regex(pattern.begin(), pattern.end()));
}

std::string StringUtil::replaceRegExp(Text text, Text oldText, Text newText, bool global, bool caseSensitive) {
    const std::regex pattern(oldText.begin(), oldText.end(),
                             caseSensitive ? std::regex::ECMAScript : std::regex::icase);
    return std::regex_replace(std::string(text), pattern, std::string(newText),
                              global ? std::regex_constants::format_default : std::regex_constants::format_first_only);
}

}
