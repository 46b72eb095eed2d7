/*
 * Keeps one text and lets callers change it step by step; the work itself is mostly handed to
 * `StringUtil`, whose result replaces the stored text. Changes return nothing, or whether the text
 * was found, so calls do not chain. Searches ignore case unless told otherwise.
 */
#pragma once

#include "base/Unicode.h"
#include "common/system/TypeObject.h"
#include "common/system/text/StringUtil.h"

namespace common::system::text {

/// A text that is changed in place, by the operations of `StringUtil`.
class StringBuilder : public IEquatable, public IDisposable {
public:
    using Text = StringUtil::Text;

    static constexpr Text EMPTY = "";

    // None starts as the empty text. The arguments fill the initial text only; placeholders that
    // are appended later wait for `format()`.
    template <class... Args>
    explicit StringBuilder(StringUtil::MaybeText string = "", const Args&... args)
        : text_(StringUtil::format(string.value_or(""), args...)) {}

    static bool isWhitespace(StringUtil::MaybeText character) { return StringUtil::isWhitespace(character); }

    void append(Text text) { text_ += text; }
    void appendLine(Text text) { (text_ += text) += '\n'; }
    void appendEndLine() { appendLine(""); }
    /// Fills the placeholders of the given text only.
    template <class... Args>
    void appendFormat(Text text, const Args&... args) {
        append(StringUtil::format(text, args...));
    }
    void appendAt(Text text, int index = StringUtil::END) { insert(text, index); }
    // The new text is complete before it is assigned, so `text` may be a view into this builder's
    // own text.
    void insert(Text text, int index = StringUtil::END) { text_ = StringUtil::insert(text_, text, index); }
    void clear() { text_.clear(); }

    // The empty text is always contained.
    bool contains(Text text, bool caseSensitive = false) const { return search(text, 0, caseSensitive) >= 0; }
    int search(Text text, int startIndex = 0, bool caseSensitive = false) const;
    int searchLast(Text text, int index = StringUtil::END, bool caseSensitive = false) const;

    /// Takes a regular expression, but answers whether it occurred literally; so does `replaceRegExp`.
    bool remove(Text text, bool global = false, bool caseSensitive = false) {
        return replaceRegExp(text, "", global, caseSensitive);
    }
    // Unlike `remove`, this takes the text literally, and it leaves everything before `index`
    // alone. True when the text was found.
    bool removeAt(Text text, int index = 0, bool global = false, bool caseSensitive = false);
    void removeLeftChars(int count) { text_ = StringUtil::removeLeftChars(text_, count); }
    void removeRightChars(int count) { text_ = StringUtil::removeRightChars(text_, count); }
    /// Keeps the range and removes the rest; so does `removeCount`.
    void removeRange(int startIndex = 0, int endIndex = StringUtil::END);
    // A negative `startIndex` counts from the end of the text.
    void removeCount(int startIndex, int count = StringUtil::END);
    void removeAllWhitespaces() { text_ = StringUtil::removeAllWhitespaces(text_); }

    // Works on the whole text so far, with all that was appended. Placeholders without an argument
    // stay and can be filled by a later call, but so can one that came in with an argument of this
    // call.
    template <class... Args>
    void format(const Args&... args) {
        text_ = StringUtil::format(text_, args...);
    }
    template <class... Args>
    void parameters(const Args&... args) {
        format(args...);
    }

    void replace(Text oldText, Text newText) { text_ = StringUtil::replace(text_, oldText, newText); }
    bool replaceRegExp(Text oldText, Text newText, bool global = false, bool caseSensitive = false);
    void trim() { text_ = StringUtil::trim(text_); }
    void trimLeft() { text_ = StringUtil::trimLeft(text_); }
    void trimRight() { text_ = StringUtil::trimRight(text_); }
    /// These pad with the first character of `character` only.
    void paddingLeft(int maxWidth = 0, Text character = " ");
    void paddingRight(int maxWidth = 0, Text character = " ");
    void toUpperCase() { text_ = base::toUpperCase(text_); }
    void toLowerCase() { text_ = base::toLowerCase(text_); }

    // Counts in the units of `search()` and of the index parameters; for text beyond ASCII that is
    // not `text().size()`.
    int lenght() const { return textLength(text_); }
    /// Only ever shortens.
    void setLenght(int length) { text_ = textSlice(text_, 0, length); }
    // Refers to the live text, so later changes show through it; copy it to keep a state.
    const std::string& text() const { return text_; }
    void setText(StringUtil::MaybeText text) { text_ = text.value_or(""); }
    // White space counts as content here.
    bool isEmpty() const { return text_.empty(); }

    std::string toString() const override { return text_; }
    // Compares with the text form of the value, whatever its kind, and minds the case.
    bool equals(const Value& value) const override { return text_ == value.toString(); }
    // Only empties the text; the builder can be used again afterwards.
    void dispose() override { clear(); }

private:
    std::string text_;
};

}
