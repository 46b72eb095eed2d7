#include "game/view/widgets/HintedEntry.h"

#include "embeds/Catalogues.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

namespace {

constexpr double FONT_SIZE = 46;
constexpr uint32_t TEXT_COLOR = 0x1B2A41;

}

HintedEntry::HintedEntry(Elements box, std::string_view hintKey)
    : ui_(std::move(box)), input_(ui_.get<TextEntry>("inputText")) {
    ui_.bind("hint", hintKey);
    formatInput(*input_);
    input_->addEventListener(stage::Event::CHANGE, {this, &HintedEntry::showHint});
    input_->addEventListener(TextEntry::FOCUS_IN, {this, &HintedEntry::showHint});
    input_->addEventListener(TextEntry::FOCUS_OUT, {this, &HintedEntry::onFocusOut});
}

void HintedEntry::formatInput(TextEntry& input) {
    input.format() = {TTFEmbeds::GameFontCyrillicBold(), FONT_SIZE, TEXT_COLOR, Align::Center};
}

std::string HintedEntry::text() const {
    return input_->text();
}

void HintedEntry::onFocusOut() {
    if (StringUtil::isEmpty(text())) input_->setText("");
    showHint();
}

void HintedEntry::showHint() const {
    ui_.show("hint", !input_->hasFocus() && text().empty());
}

}
