#pragma once

#include "stage/display/Colored.h"
#include "stage/display/SizedContainer.h"
#include "stage/text/TextLayout.h"

namespace stage::text {

/// Which sides of a label follow its text. A label that grows horizontally does not wrap.
enum class AutoSize { None, Horizontal, Vertical, BothDirections };

/// A text in one font and colour, wrapped and aligned within a box; centred unless told otherwise.
/// Its size is right as soon as the text is set, and setting the same text again costs nothing.
class TextLabel : public SizedContainer, public display::Colored {
public:
    static void describe(Describe<TextLabel>& type);

    explicit TextLabel(double width = 200, double height = 100, std::string text = {}, std::string fontName = "default",
                       double fontSize = 12, uint32_t color = 0);

    /// The text of a control or a button, which takes no touches: as the layout editor begins a text, in the default
    /// font at 46 in white, but sized by its text.
    static Ref<TextLabel> forControl(std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { change(text_, text); }
    const std::string& fontName() const { return format_.font; }
    void setFontName(std::string_view name);
    double fontSize() const { return format_.size; }
    void setFontSize(double size) { change(format_.size, size); }
    double letterSpacing() const { return format_.letterSpacing; }
    void setLetterSpacing(double spacing) { change(format_.letterSpacing, spacing); }
    Align hAlign() const { return format_.align; }
    void setHAlign(Align align) { change(format_.align, align); }
    Align vAlign() const { return vAlign_; }
    void setVAlign(Align align) { vAlign_ = align; }

    /// Shrinks the font until the text fits the sides that do not grow, without breaking a word.
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool autoScale) { change(autoScale_, autoScale); }
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize) { change(autoSize_, autoSize); }
    /// Blank room at the left and the right of a label that grows with its text, so that labels set side by side do
    /// not touch.
    double paddingX() const { return paddingX_; }
    void setPaddingX(double padding) { change(paddingX_, padding); }

    /// Where the lines lie, in its own units. A text that does not fit reaches beyond the box.
    Rect textBounds() const;

    Rect localBounds() const override;

protected:
    void drawContent(Painter& painter) override;
    void boxChanged() override { stale_ = true; }

private:
    template <class Field, class New>
    void change(Field& field, const New& value) {
        if (field == value) return;
        field = value;
        stale_ = true;
        if (autoSize_ != AutoSize::None) announceResize();
    }

    bool growsWide() const { return autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::BothDirections; }
    bool growsTall() const { return autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::BothDirections; }
    const TextLayout& arranged() const;

    std::string text_;
    TextFormat format_;
    Align vAlign_ = Align::Center;
    AutoSize autoSize_ = AutoSize::None;
    double paddingX_ = 0;
    bool autoScale_ = false;

    mutable bool stale_ = true;
    mutable Ref<Font> font_;
    mutable TextLayout layout_;
    mutable double shownSize_ = 0;
};

}
