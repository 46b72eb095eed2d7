/*
 * Shows text in a box that is fixed or grows with the lines. The layout is made late: `arranged`
 * redoes it only when it is stale, and drawing and any bounds that depend on the lines go through
 * it. Reading `layout_`, `font_` or `shownSize_` without that call may give old values.
 */
#include "stage/text/TextLabel.h"

#include "base/Unicode.h"
#include "stage/Describing.h"
#include "stage/text/FontLibrary.h"

namespace stage::text {
constexpr std::string_view AUTO_SIZES[] = {"none", "horizontal", "vertical", "bothDirections"};
}

// Outside `stage::text`, since a specialisation must stand in a namespace that encloses its
// template, and ahead of `describe`, which uses it.
template <>
struct common::system::reflection::ValueTraits<stage::AutoSize>
    : stage::WordTraits<stage::AutoSize, stage::text::AUTO_SIZES> {};

namespace stage::text {
namespace {

constexpr double SHRINK_STEP = 0.96;
constexpr double SMALLEST_SIZE = 4;

}

void TextLabel::describe(Describe<TextLabel>& type) {
    type.base<SizedContainer>()
        .constructor<double, double, std::string, std::string, double, uint32_t>()
        .property("text", &TextLabel::text, &TextLabel::setText)
        .property("fontName", &TextLabel::fontName, &TextLabel::setFontName)
        .property("fontSize", &TextLabel::fontSize, &TextLabel::setFontSize)
        .property("letterSpacing", &TextLabel::letterSpacing, &TextLabel::setLetterSpacing)
        .property("hAlign", &TextLabel::hAlign, &TextLabel::setHAlign)
        .property("vAlign", &TextLabel::vAlign, &TextLabel::setVAlign)
        .property("autoScale", &TextLabel::autoScale, &TextLabel::setAutoScale)
        .property("autoSize", &TextLabel::autoSize, &TextLabel::setAutoSize)
        .property("paddingX", &TextLabel::paddingX, &TextLabel::setPaddingX);
    describeColor<TextLabel>(type);
}

TextLabel::TextLabel(double width, double height, std::string text, std::string fontName, double fontSize,
                     uint32_t color)
    : text_(std::move(text)), format_{.font = std::move(fontName), .size = fontSize, .align = Align::Center} {
    setSize(width, height);
    setColor(color);
}

Ref<TextLabel> TextLabel::forControl(std::string text) {
    constexpr double FONT_SIZE = 46;
    constexpr uint32_t WHITE = 0xFFFFFF;
    // The size of 0 by 0 does not matter, as the label grows both ways.
    const auto label = make<TextLabel>(0, 0, std::move(text), "default", FONT_SIZE, WHITE);
    label->setAutoSize(AutoSize::BothDirections);
    label->setTouchable(false);
    return label;
}

void TextLabel::setFontName(std::string_view name) {
    change(format_.font, name);
}

// With `autoScale_`, shrinks by 4 percent a round until no word is broken and the lines fit the
// height. From 46 the 60th step gives about 3.97, which is below `SMALLEST_SIZE` and is kept even
// if it does not fit. An infinite or NaN size would never get there, so it ends the loop at once.
const TextLayout& TextLabel::arranged() const {
    if (!stale_) return layout_;
    font_ = FontLibrary::findCurrent(format_.font);
    // Without any font yet, it asks again next time.
    stale_ = !font_;

    const std::u32string characters = toUtf32(text_);
    const double wrapWidth = growsWide() ? Infinity : box().width;
    const double room = growsTall() ? Infinity : box().height;
    for (TextFormat format = format_;; format.size *= SHRINK_STEP) {
        layout_.arrange(font_.get(), characters, format, wrapWidth);
        shownSize_ = format.size;
        const bool fits = !layout_.brokeWord() && layout_.height() <= room;
        if (fits || !autoScale_ || !std::isfinite(format.size) || format.size < SMALLEST_SIZE) return layout_;
    }
}

Rect TextLabel::localBounds() const {
    return {0, 0, growsWide() ? arranged().width() + 2 * paddingX_ : box().width,
            growsTall() ? arranged().height() : box().height};
}

Rect TextLabel::textBounds() const {
    const Rect room = localBounds();
    const double width = arranged().width(), height = arranged().height();
    // A label that grows wide has counted its padding in `localBounds`: lines of 80 with a padding
    // of 10 make 100, so no room is left to align in.
    const double padding = growsWide() ? paddingX_ : 0;
    return {padding + alignOffset(format_.align, room.width - 2 * padding - width),
            alignOffset(vAlign_, room.height - height), width, height};
}

void TextLabel::drawContent(Painter& painter) {
    const Rect lines = textBounds();
    // `textBounds` has brought the layout and the font up to date, so it has to come first.
    if (font_) layout_.draw(painter, *font_, shownSize_, {lines.x, lines.y}, tint());
    Container::drawContent(painter);
}

}
