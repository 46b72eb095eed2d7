#pragma once

#include "stage/display/SizedContainer.h"
#include "stage/input/Keyboard.h"
#include "stage/text/TextLayout.h"

namespace stage::controls {

/// A text that the player can edit. A touch gives it the focus; a touch elsewhere, Back, or leaving the stage takes it.
/// It dispatches "change" whoever changed the text. It draws no frame of its own.
class TextEntry : public SizedContainer, public input::IFocusable {
public:
    /// Only from a single line: in several, Enter begins a new one.
    static constexpr std::string_view ENTER = "enter";
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    static void describe(Describe<TextEntry>& type);

    TextEntry();

    std::string text() const;
    /// Not held to `maxChars`. The caret goes to the end.
    void setText(std::string_view text);

    /// Limits what the player types, in 16-bit units; 0 is no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { maxChars_ = count; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }

    /// To read and to change: `entry.format().size = 72`.
    TextFormat& format() { return format_; }

    bool hasFocus() const { return focused_; }
    /// Does nothing off the stage.
    void setFocus();
    void clearFocus();

protected:
    void drawContent(Painter& painter) override;
    void leavingStage() override { clearFocus(); }

private:
    void focusChanged(bool focused) override;
    bool takeKey(const host::KeyInput& key) override;
    void takeText(const std::string& text) override;

    void onTouch(TouchEvent& event);
    /// Answers whether the key is one that edits, which it then does if it is down.
    bool edit(const host::KeyInput& key);
    void erase(size_t index);
    void moveCaret(size_t index);
    void moveCaretByLines(int lines);
    /// Lays the text out, and answers where its corner lies so that the caret shows.
    Point arrange();
    double now() const;

    std::u32string characters_;
    size_t caret_ = 0;
    double caretMovedAt_ = 0;
    TextFormat format_{.size = 46};
    int maxChars_ = 0;
    bool multiline_ = false;
    bool focused_ = false;
    Weak<Engine> engine_;
    Ref<Font> font_;
    text::TextLayout layout_;
    Point scrolled_;
};

}
