/*
 * Holds the searching and cutting operations of the builder. A search converts both texts to
 * UTF-16, so the positions it gives count UTF-16 units and not the bytes of the stored text. Each
 * change computes a new text and assigns it to `text_`.
 */
#include "common/system/text/StringBuilder.h"

#include <algorithm>

namespace common::system::text {

namespace {

std::u16string searchable(std::string_view text, bool caseSensitive) {
    return caseSensitive ? toUtf16(text) : toUtf16(toLowerCase(text));
}

int indexOrNone(std::size_t position) {
    return position == std::u16string::npos ? -1 : int(position);
}

}

// A negative start counts as 0.
int StringBuilder::search(Text text, int startIndex, bool caseSensitive) const {
    return indexOrNone(searchable(text_, caseSensitive).find(searchable(text, caseSensitive), std::max(startIndex, 0)));
}

// Finds the last occurrence that begins at `index` or before it.
int StringBuilder::searchLast(Text text, int index, bool caseSensitive) const {
    return indexOrNone(searchable(text_, caseSensitive).rfind(searchable(text, caseSensitive), std::max(index, 0)));
}

bool StringBuilder::removeAt(Text text, int index, bool global, bool caseSensitive) {
    int at = search(text, index, caseSensitive);
    const bool found = at >= 0;
    // Each round searches from `index` again, so an occurrence that a removal joins together goes
    // too: "aabb" without "ab" becomes "ab" and then "". An empty text is found everywhere, and
    // without the check for it the loop would not end.
    while (at >= 0 && !text.empty()) {
        text_ = StringUtil::removeCharsAt(text_, at, textLength(text));
        at = global ? search(text, index, caseSensitive) : -1;
    }
    return found;
}

void StringBuilder::removeRange(int startIndex, int endIndex) {
    // The bounds may come in either order: 4 and 1 on "abcdef" keep "bcd". The braces matter, as
    // `minmax` of two plain arguments would return references to temporaries.
    const auto [first, last] = std::minmax({std::max(startIndex, 0), std::max(endIndex, 0)});
    text_ = textSlice(text_, first, last - first);
}

void StringBuilder::removeCount(int startIndex, int count) {
    // A negative start counts from the end: -2 in a text of five starts at 3.
    text_ = textSlice(text_, startIndex < 0 ? lenght() + startIndex : startIndex, count);
}

bool StringBuilder::replaceRegExp(Text oldText, Text newText, bool global, bool caseSensitive) {
    // Must be asked before the text is replaced.
    const bool occurred = contains(oldText, caseSensitive);
    text_ = StringUtil::replaceRegExp(text_, oldText, newText, global, caseSensitive);
    return occurred;
}

void StringBuilder::paddingLeft(int maxWidth, Text character) {
    text_ = StringUtil::paddingLeft(text_, maxWidth, textSlice(character, 0, 1));
}

void StringBuilder::paddingRight(int maxWidth, Text character) {
    text_ = StringUtil::paddingRight(text_, maxWidth, textSlice(character, 0, 1));
}

}
