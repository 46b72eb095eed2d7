#include "game/view/bubble/BubbleMediator.h"

#include "embeds/Catalogues.h"
#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/view/Content.h"
#include "game/view/layers/ILayers.h"
#include "stage/display/Stage.h"
#include "stage/text/RichText.h"

namespace game::view {

namespace {

// In canvas units.
constexpr double COLUMN_WIDTH = 492.85714285714283, FONT_SIZE = 46, MARGIN = 40;
constexpr uint32_t TEXT_COLOR = 0x6C4F3F;

/// Empty for markup that cannot be read.
Ref<DisplayObject> makeText(std::string_view text, double scale) {
    const stage::TextFormat format{TTFEmbeds::GameFontCyrillicBold(), Content::round(FONT_SIZE * scale), TEXT_COLOR};
    const auto made = make<stage::RichText>(Content::round(COLUMN_WIDTH * scale), format);
    try {
        text.find('<') == text.npos ? made->setPlainText(text) : made->setHtml(text);
    } catch (const SyntaxError&) {
        return nullptr;
    }
    return made;
}

}

void BubbleView::describe(Describe<BubbleView>& type) {
    type.base<SpriteBox>();
}

void BubbleView::setContent(const Elements& layout) {
    setName("bubble");
    insert(&layout.root());
    background_ = as<NineSliceImage>(layout.find("background"));
}

void BubbleView::setData(Ref<DisplayObject> text, double scale) {
    clearData();
    if (!background_ || !text) return;
    const double margin = MARGIN * scale;
    background_->insert(text);
    background_->setTextureScale(scale);
    background_->setSize(text->width() + 2 * margin, text->height() + 2 * margin);
    text->setPosition(margin, margin);
}

void BubbleView::clearData() {
    if (background_) background_->clear();
}

void BubbleMediator::describe(Describe<BubbleMediator>& type) {
    type.base<IMediator>()
        .inject("uiBuilder", &BubbleMediator::uiBuilder_)
        .inject("layers", &BubbleMediator::layers_)
        .inject("stage", &BubbleMediator::stage_);
}

void BubbleMediator::mediate(Object& view) {
    view_ = cast<BubbleView>(view);
    view_->setContent(Elements(uiBuilder_->createByLayout(LayoutEmbeds::RESOURCE_BUBBLE)));
    stage_->addEventListener(stage::Event::RESIZE, {this, &BubbleMediator::close});
}

void BubbleMediator::open(DisplayObject& target, std::string_view text) {
    const double scale = Content::heightFit(stage_->stageHeight());
    layers_->getLayer(LayerIndex::BUBBLE).add(view_.lock());
    view_->setData(makeText(text, scale), scale);

    const Rect above = target.getBounds(nullptr);
    const double width = view_->width();
    const double x = std::max(above.center().x - width / 2, SIDE_OFFSET);
    view_->setPosition(std::min(x, stage_->stageWidth() - SIDE_OFFSET - width), above.bottom() + BUTTOM_PADDING);
}

void BubbleMediator::close() {
    view_->clearData();
    view_->cutFromParent();
}

}
