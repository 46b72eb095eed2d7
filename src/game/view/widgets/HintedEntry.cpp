/*
 * Keeps a hint in a text input by binding the input to a localized key while it is idle and empty.
 * Focus unbinds and clears it, and losing focus with nothing typed binds it again. No flag records
 * the state: showsHint() compares the texts.
 */
#include "game/view/widgets/HintedEntry.h"

#include "embeds/Catalogues.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/view/kit/ViewKit.h"
#include "stage/controls/TextEntry.h"
#include "stage/text/TrueTypeFont.h"

namespace game::view {

namespace {

constexpr double FONT_SIZE = 46;
constexpr uint32_t TEXT_COLOR = 0x1B2A41;

}

HintedEntry::HintedEntry(Elements box, std::string_view hintKey)
    : ui_(std::move(box)), input_(ui_.get<TextEntry>("inputText")), hintKey_(hintKey) {
    formatInput(*input_);
    ui_.kit().localization().bind(*input_, hintKey_);
    input_->addEventListener(TextEntry::FOCUS_IN, {this, &HintedEntry::onFocusIn});
    input_->addEventListener(TextEntry::FOCUS_OUT, {this, &HintedEntry::onFocusOut});
}

void HintedEntry::formatInput(TextEntry& input) {
    input.format() = {TTFEmbeds::GameFontCyrillicBold()->fontName(), FONT_SIZE, TEXT_COLOR, Align::Center};
}

std::string HintedEntry::text() const {
    return showsHint() ? "" : input_->text();
}

bool HintedEntry::showsHint() const {
    return input_->text() == ui_.kit().localize(hintKey_);
}

// What is typed is the player's: a change of language leaves it alone.
void HintedEntry::onFocusIn() {
    if (!showsHint()) return;
    // Unbound before it is cleared, as a bound input could get the hint back while the player
    // types.
    ui_.kit().localization().unbind(*input_);
    input_->setText("");
}

void HintedEntry::onFocusOut() {
    // A text left in the input keeps it unbound.
    if (StringUtil::isEmpty(input_->text())) ui_.kit().localization().bind(*input_, hintKey_);
}

}
