#pragma once

#include "stage/display/DisplayObject.h"
#include "stage/text/TextLayout.h"

namespace stage::text {

/// A column of text whose colour may change along the way. It is as large as its lines, and no wider than the column.
class RichText : public DisplayObject {
public:
    static void describe(Describe<RichText>& type);

    RichText(double columnWidth, TextFormat format) : columnWidth_(columnWidth), format_(std::move(format)) {}

    void setPlainText(std::string_view text);

    /// Knows `<p>`, `<br>` and `<font color="#RRGGBB">`; other tags only show what they hold. Raises a `SyntaxError`,
    /// and stays as it was, when the markup is not well formed.
    void setHtml(std::string_view html);

    std::string text() const;
    Rect localBounds() const override { return {0, 0, layout_.width(), layout_.height()}; }

    /// The characters, and where each colour ends.
    struct Content {
        std::u32string characters;
        std::vector<std::pair<size_t, uint32_t>> colors;
    };

protected:
    void drawContent(Painter& painter) override;

private:
    void show(Content content);

    double columnWidth_;
    TextFormat format_;
    Content content_;
    Ref<Font> font_;
    TextLayout layout_;
};

}
