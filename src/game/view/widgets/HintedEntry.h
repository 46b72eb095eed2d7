#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// The text input "inputText" under its "hint", which shows while the input is idle and empty. The hint is never the
/// input's text, so a change of language leaves what was typed alone.
class HintedEntry : public Object {
public:
    HintedEntry(Elements box, std::string_view hintKey);

    /// The clans' forms write in the bold embedded face at 46, centred.
    static void formatInput(TextEntry& input);

    TextEntry& input() const { return *input_; }
    std::string text() const;

private:
    void onFocusOut();
    void showHint() const;

    Elements ui_;
    Weak<TextEntry> input_;
};

}
