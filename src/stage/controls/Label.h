#pragma once

#include "stage/controls/Control.h"

namespace stage::controls {

/// A text that takes the room it needs: one line while its width follows the text, wrapped within a width that is
/// set. It takes no touches of its own.
class Label : public Control {
public:
    static void describe(Describe<Label>& type);

    Label();

    const std::string& text() const;
    void setText(std::string_view text);
    const std::string& fontName() const;
    void setFontName(std::string_view name);
    double fontSize() const;
    void setFontSize(double size);
    uint32_t color() const;
    void setColor(uint32_t color);
    /// Within a width that is set; centred unless told otherwise.
    Align hAlign() const;
    void setHAlign(Align align);

    /// The field that shows the text, for what the label does not offer.
    TextLabel& textField() const { return *field_; }

protected:
    Point arrange() override;

private:
    Ref<TextLabel> field_;
};

}
