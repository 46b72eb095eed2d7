/*
 * Edits a text that is held as UTF-32, with a caret that is an index between its characters. A
 * touch places the caret and asks the engine's keyboard for the focus; keys and typed text then
 * arrive through `takeKey` and `takeText`. Edits change the characters first, then move the caret,
 * then dispatch the change, so listeners find both in step. The layout and the scroll offset are
 * worked out anew by `arrange` for each draw, touch and move by lines, so it has to run before the
 * layout is asked for a place.
 */
#include "stage/controls/TextEntry.h"

#include "base/Unicode.h"
#include "host/Clock.h"
#include "host/Host.h"
#include "host/Window.h"
#include "stage/Describing.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"
#include "stage/render/Painter.h"
#include "stage/text/FontLibrary.h"

#include <algorithm>
#include <cmath>

namespace stage::controls {
namespace {

namespace key = host::key;

constexpr double BLINK_MILLISECONDS = 530;
/// Of the font's size.
constexpr double CARET_WIDTH = 0.07;

/// Scrolls no more than it takes to bring the caret's span into a window that lies within the content.
double scrollToShow(double scrolled, double caretStart, double caretEnd, double window, double content) {
    // The start is applied last, so it wins when the caret's span is larger than the window. With
    // a window of 100, nothing scrolled and the caret at 130, this gives 30, which puts the caret
    // on the far edge.
    scrolled = std::min(std::max(scrolled, caretEnd - window), caretStart);
    // Keeps a shortened text from staying scrolled past its end: content of 80 in a window of 100
    // gives 0. The caret counts as content, since it may stand beyond the measured text.
    return std::max(0.0, std::min(scrolled, std::max(content, caretEnd) - window));
}

}

void TextEntry::describe(Describe<TextEntry>& type) {
    type.base<SizedContainer>()
        .property("text", &TextEntry::text, &TextEntry::setText)
        .property("maxChars", &TextEntry::maxChars, &TextEntry::setMaxChars)
        .property("multiline", &TextEntry::multiline, &TextEntry::setMultiline);
}

TextEntry::TextEntry() {
    setSize(200, 60);
    addEventListener(TouchEvent::TOUCH, {this, &TextEntry::onTouch});
}

std::string TextEntry::text() const {
    return toUtf8(characters_);
}

void TextEntry::setText(std::string_view text) {
    std::u32string characters = toUtf32(text);
    // An equal text leaves the caret where it is and dispatches nothing.
    if (characters == characters_) return;
    characters_ = std::move(characters);
    moveCaret(characters_.size());
    dispatchEventWith(Event::CHANGE);
}

void TextEntry::setFocus() {
    if (!stage()) return;
    // Kept because `clearFocus`, `takeKey` and `now` reach the engine through this field, not
    // through the stage.
    engine_ = stage()->engine();
    engine_->keyboard().setFocus(this);
}

void TextEntry::clearFocus() {
    // The check keeps an entry without the focus from taking it away from another when it leaves
    // the stage.
    if (focused_) engine_->keyboard().setFocus(nullptr);
}

void TextEntry::focusChanged(bool focused) {
    focused_ = focused;
    // The index stays the same; the call restarts the blink, so the caret shows as soon as the
    // focus comes.
    moveCaret(caret_);
    dispatchEventWith(focused ? FOCUS_IN : FOCUS_OUT);
}

void TextEntry::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(*this, TouchPhase::Ended);
    if (!touch || touch->isCancelled() || touch->isClaimed()) return;
    const Point place = touch->getLocation(*this);
    if (!box().contains(place)) return;
    // Has to come before `setFocus`: without the focus the text is shown from its start, and
    // arranging it with the focus could scroll it away from under the finger. Subtracting the
    // corner turns the place into the layout's units.
    const Point corner = arrange();
    moveCaret(layout_.indexNear(place - corner));
    setFocus();
}

// Keys that print are answered with true though nothing is inserted here; their text comes through
// `takeText`. With Ctrl alone, just V is taken, on its release too, while the clipboard is read
// when it goes down.
bool TextEntry::takeKey(const host::KeyInput& key) {
    // AltGr, which some layouts write letters with, reports as Ctrl and Alt.
    if (!key.modifiers.ctrl || key.modifiers.alt) return edit(key) || key.character >= U' ' || key.code == key::SPACE;
    if (key.code != 'V') return false;
    if (key.down) takeText(engine_->host().window().clipboardText());
    return true;
}

bool TextEntry::edit(const host::KeyInput& key) {
    const auto ifDown = [&](auto action) {
        if (key.down) action();
        return true;
    };
    switch (key.code) {
    // At the start of the text the index wraps round to the largest `size_t`, which `erase`
    // ignores.
    case key::BACKSPACE: return ifDown([&] { erase(caret_ - 1); });
    case key::DELETE: return ifDown([&] { erase(caret_); });
    // Subtracts 0 at the start. A wrapped index would be clamped by `moveCaret` to the end of the
    // text.
    case key::LEFT: return ifDown([&] { moveCaret(caret_ - (caret_ > 0)); });
    case key::RIGHT: return ifDown([&] { moveCaret(caret_ + 1); });
    case key::HOME: return ifDown([&] { moveCaret(0); });
    case key::END: return ifDown([&] { moveCaret(characters_.size()); });
    case key::UP: return multiline_ && ifDown([&] { moveCaretByLines(-1); });
    case key::DOWN: return multiline_ && ifDown([&] { moveCaretByLines(1); });
    case key::ENTER: return ifDown([&] { multiline_ ? takeText("\n") : dispatchEventWith(ENTER); });
    case key::BACK:
    case key::ESCAPE: return ifDown([&] { clearFocus(); });
    default: return false;
    }
}

void TextEntry::takeText(const std::string& typed) {
    // Negative when `setText` has put in more than the limit; then nothing can be typed until
    // enough is erased.
    int room = maxChars_ > 0 ? maxChars_ - textLength(text()) : std::numeric_limits<int>::max();
    std::u32string taken;
    for (char32_t character : toUtf32(typed)) {
        if (character == U'\t' || (character == U'\n' && !multiline_)) character = U' ';
        // Drops the other control characters, so a pasted "\r\n" leaves a single line break.
        if (character < U' ' && character != U'\n') continue;
        // Characters above 0xFFFF take two 16-bit units. With room for 1, typing "ab" keeps the
        // "a" and stops at the "b"; a pair that does not fit is left out whole.
        if ((room -= character > 0xFFFF ? 2 : 1) < 0) break;
        taken += character;
    }
    if (taken.empty()) return;
    characters_.insert(caret_, taken);
    moveCaret(caret_ + taken.size());
    dispatchEventWith(Event::CHANGE);
}

void TextEntry::erase(size_t index) {
    if (index >= characters_.size()) return;
    characters_.erase(index, 1);
    moveCaret(index);
    dispatchEventWith(Event::CHANGE);
}

void TextEntry::moveCaret(size_t index) {
    // The one place where the caret is set, so callers may pass an index past the end.
    caret_ = std::min(index, characters_.size());
    caretMovedAt_ = now();
}

void TextEntry::moveCaretByLines(int lines) {
    arrange();
    moveCaret(layout_.indexNear(layout_.caretAt(caret_) + Point{0, (lines + 0.5) * layout_.lineHeight()}));
}

double TextEntry::now() const {
    return engine_ ? engine_->host().clock().now() : 0;
}

Point TextEntry::arrange() {
    const double caretWidth = format_.size * CARET_WIDTH;
    // Leaves room for the caret after the last character: at size 46 it takes 3.22 of the width.
    const double width = box().width - caretWidth, height = box().height;
    font_ = FontLibrary::findCurrent(format_.font);
    layout_.arrange(font_.get(), characters_, format_, multiline_ ? width : Infinity);

    // Without the focus the origin stands in for the caret, which scrolls the text back to its
    // start.
    const Point caret = focused_ ? layout_.caretAt(caret_) : Point{};
    scrolled_.x = scrollToShow(scrolled_.x, caret.x, caret.x, width, layout_.width());
    // Alignment shares out spare width only; a text wider than the box has none, and is placed by
    // the scroll offset.
    const double left = alignOffset(format_.align, std::max(0.0, width - layout_.width())) - scrolled_.x;
    if (!multiline_) return {left, (height - layout_.lineHeight()) / 2};
    scrolled_.y = scrollToShow(scrolled_.y, caret.y, caret.y + layout_.lineHeight(), height, layout_.height());
    return {left, -scrolled_.y};
}

void TextEntry::drawContent(Painter& painter) {
    // Arranging at each draw picks up changes made through `format()`, which tells the entry
    // nothing.
    const Point corner = arrange();
    if (!font_) return;
    // One line may be taller than its box.
    const Rect shown = multiline_ ? box() : box().inflated(0, layout_.lineHeight());
    painter.clipped(shown, [&] {
        const Tint tint = Tint::of(format_.color);
        layout_.draw(painter, *font_, format_.size, corner, tint);
        // Lit for the first 530 ms after the caret moved, dark for the next 530, and so on. As
        // each move restarts the count, the caret stays visible while typing.
        if (!focused_ || std::fmod(now() - caretMovedAt_, 2 * BLINK_MILLISECONDS) > BLINK_MILLISECONDS) return;
        const Point caret = corner + layout_.caretAt(caret_);
        painter.fillRect({caret.x, caret.y, format_.size * CARET_WIDTH, layout_.lineHeight()}, tint);
    });
}

}
