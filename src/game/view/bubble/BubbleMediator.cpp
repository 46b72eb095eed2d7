/*
 * Shows a text in a panel beneath a target element, at the scale that fits the canvas to the
 * stage. `mediate` builds the layout and takes the layer and the scale, so it has to run before
 * `open`. Opening then clears the old text, adds the view to its layer, sizes the panel around the
 * new text and places it. A resize closes the bubble, and the next opening uses the new scale.
 */
#include "game/view/bubble/BubbleMediator.h"

#include "embeds/Catalogues.h"
#include "game/modules/uibuilder/IUIBuilderFactory.h"
#include "game/view/Content.h"
#include "game/view/layers/ILayers.h"
#include "stage/display/Stage.h"
#include "stage/text/RichText.h"
#include "stage/text/TrueTypeFont.h"

namespace game::view {

namespace {

// In canvas units.
constexpr double COLUMN_WIDTH = 492.85714285714283, FONT_SIZE = 46, MARGIN = 40;
constexpr uint32_t TEXT_COLOR = 0x6C4F3F;

/// Empty for markup that cannot be read.
Ref<DisplayObject> makeText(std::string_view text, double scale) {
    // The font size and the column are scaled instead of the finished text, which keeps the
    // letters sharp. At a scale of 0.5 the font size is 23.
    const stage::TextFormat format{TTFEmbeds::GameFontCyrillicBold()->fontName(), Content::round(FONT_SIZE * scale),
                                   TEXT_COLOR};
    const auto made = make<stage::RichText>(Content::round(COLUMN_WIDTH * scale), format);
    try {
        text.find('<') == text.npos ? made->setPlainText(text) : made->setHtml(text);
    } catch (const SyntaxError&) {
        // The caller passes this null on to `setData`, which then leaves the panel's size as it
        // was.
        return nullptr;
    }
    return made;
}

}

void BubbleView::describe(Describe<BubbleView>& type) {
    type.base<SpriteBox>();
}

void BubbleView::setContent(const Elements& layout) {
    content_ = &layout.root();
    insert(&layout.root());
}

void BubbleView::setBackground(DisplayObject* value) {
    background_ = as<NineSliceImage>(value);
}

// The margin is scaled like the text. At a scale of 0.5 it is 20 pixels, so a text of 200 by 60
// gives a panel of 240 by 100 with the text at (20, 20).
void BubbleView::setData(Ref<DisplayObject> data, double scale) {
    data_ = std::move(data);
    if (!background_ || !data_) return;
    const double margin = MARGIN * scale;
    background_->insert(data_);
    background_->setTextureScale(scale);
    background_->setHeight(data_->height() + 2 * margin);
    background_->setWidth(data_->width() + 2 * margin);
    data_->setPosition(margin, margin);
}

void BubbleView::clearData() {
    if (!background_ || !data_) return;
    data_->cutFromParent();
    // The field is emptied before the text is disposed of, so a second call finds nothing to do.
    std::exchange(data_, nullptr)->dispose();
}

void BubbleMediator::describe(Describe<BubbleMediator>& type) {
    type.base<IMediator>()
        .inject("uiBuilder", &BubbleMediator::uiBuilder_)
        .inject("layers", &BubbleMediator::layers_)
        .inject("stage", &BubbleMediator::stage_);
}

void BubbleMediator::mediate(Object& view) {
    view_ = cast<BubbleView>(view);
    const Elements layout(uiBuilder_->createByLayout(LayoutEmbeds::RESOURCE_BUBBLE));
    view_->setContent(layout);
    view_->setBackground(layout.find("background"));
    container_ = layers_->getLayer(LayerIndex::BUBBLE);
    stage_->addEventListener(stage::Event::RESIZE, {this, &BubbleMediator::onResize});
    scale_ = Content::calculateScale(Content::contentWidth, Content::contentHeight, stage_->stageWidth(),
                                     stage_->stageHeight());
}

void BubbleMediator::open(DisplayObject& target, std::string_view text) {
    // The old text has to leave first: `setData` overwrites the only field that refers to it, and
    // it would stay in the background behind the new one.
    view_->clearData();
    container_->add(view_.lock());
    view_->setData(makeText(text, scale_), scale_);
    // Placing comes last, because centring needs the width that the new text has given the panel.
    place(target);
}

void BubbleMediator::close() {
    view_->clearData();
    view_->cutFromParent();
}

void BubbleMediator::onResize() {
    // The text shown was made for the old scale, so it is dropped and not laid out again.
    close();
    scale_ = Content::calculateScale(Content::contentWidth, Content::contentHeight, stage_->stageWidth(),
                                     stage_->stageHeight());
}

/// Centred under the target, which lives in content at the canvas's scale, and kept off the stage's sides.
void BubbleMediator::place(const DisplayObject& target) {
    const Point origin = target.localToGlobal();
    const double width = view_->width();
    // The origin is already in stage pixels but the target's width is in canvas units, hence the
    // scale. With the origin at 300, a target 100 wide, a scale of 0.5 and a bubble of 240, x is
    // 300 + (50 - 240) / 2 = 205.
    double x = origin.x + (target.width() * scale_ - width) / 2;
    if (x < SIDE_OFFSET) x = SIDE_OFFSET;
    // On a stage 400 wide, that bubble would end at 445, past the limit of 390, so x becomes 150.
    // This check comes after the left one and wins when the bubble is too wide for both.
    if (x + width > stage_->stageWidth() - SIDE_OFFSET) x = stage_->stageWidth() - width - SIDE_OFFSET;
    view_->setPosition(x, origin.y + BUTTOM_PADDING + target.height() * scale_);
}

}
