#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// The text input "inputText", which shows the text of its hint while it is idle and empty. A text that reads as the
/// hint counts as none.
class HintedEntry : public Object {
public:
    HintedEntry(Elements box, std::string_view hintKey);

    /// The clans' forms write in the bold embedded face at 46, centred.
    static void formatInput(TextEntry& input);

    TextEntry& input() const { return *input_; }
    /// The empty text while the input shows the hint.
    std::string text() const;

private:
    bool showsHint() const;
    void onFocusIn();
    void onFocusOut();

    Elements ui_;
    Weak<TextEntry> input_;
    std::string hintKey_;
};

}
