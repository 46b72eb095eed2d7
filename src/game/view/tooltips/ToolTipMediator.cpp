/*
 * Fills, shows and places the single tooltip box. Mediating comes first, because it sets the view
 * that the other methods use without a check. Opening stores the info and writes the text; for a
 * text that changes, the juggler then repeats the writing until the info is gone or is of another
 * kind.
 */
#include "game/view/tooltips/ToolTipMediator.h"

#include "game/managers/localization/LocalizationManager.h"
#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/view/Content.h"
#include "game/view/layers/ILayers.h"
#include "stage/display/Stage.h"

namespace game::view {

namespace {

// One axis at a time. In a room of 800 with a box of 100, a pointer at 500 gives 510; at 750 the
// box would start at 760, past the limit of 700, so it goes to 640 instead.
double beside(double pointer, double size, double room) {
    const double after = pointer + ToolTipMediator::OFFSET;
    return after > room - size ? pointer - ToolTipMediator::OFFSET - size : after;
}

}

void TooTipView::describe(Describe<TooTipView>& type) {
    type.base<SpriteBox>();
}

TooTipView::TooTipView() {
    // Otherwise a pointer that ran onto the box would hover the box and no longer the object
    // beneath.
    setTouchable(false);
}

void TooTipView::setContent(const Ref<Container>& layout) {
    value_ = layout;
    const Elements ui(layout);
    background_ = ui.get<NineSliceImage>("background");
    title_ = ui.get<TextLabel>("title");
    insert(layout);
}

void TooTipView::resize(int width, int height) {
    setScale(Content::calculateScale(Content::contentWidth, Content::contentHeight, width, height));
}

void TooTipView::setTitle(std::string_view title) {
    title_->setText(title);
    // The label is measured after it has its new text: one of 100 by 20 gives a box of 128 by 32,
    // and the background then takes that size.
    setContentSize(title_->width() + WIDTH_OFFSET, title_->height() + HEIGHT_OFFSET);
    background_->setSize(contentWidth(), contentHeight());
}

void ToolTipMediator::describe(Describe<ToolTipMediator>& type) {
    type.base<IMediator, IAnimatable>()
        .inject("layers", &ToolTipMediator::layers_)
        .inject("uiBuilder", &ToolTipMediator::uiBuilder_)
        .inject("stage", &ToolTipMediator::stage_)
        .inject("localize", &ToolTipMediator::localize_)
        .inject("juggler", &ToolTipMediator::juggler_);
}

void ToolTipMediator::mediate(Object& view) {
    view_ = cast<TooTipView>(view);
    view_->setContent(uiBuilder_->createByLayout(LayoutEmbeds::TOOL_TIP));
    fit();
    layers_->getLayer(LayerIndex::TOOL_TIP).add(view_.lock());
    stage_->addEventListener(stage::Event::RESIZE, {this, &ToolTipMediator::fit});
    // The box stays in its layer from here on, hidden until something opens it.
    close();
}

void ToolTipMediator::open(const ToolTipInfo& info) {
    view_->setVisible(true);
    info_ = info;
    write();
    if (info.everyFrame) juggler_->add(this);
}

void ToolTipMediator::close() {
    view_->setVisible(false);
    info_.reset();
}

void ToolTipMediator::move(double x, double y) {
    view_->setPosition(beside(x, view_->width(), stage_->stageWidth()),
                       beside(y, view_->height(), stage_->stageHeight()));
}

void ToolTipMediator::advanceTime(double) {
    // Closing does not touch the juggler: the next tick finds no info, or one with a fixed text,
    // and takes the mediator off.
    info_ && info_->everyFrame ? write() : juggler_->remove(this);
}

void ToolTipMediator::fit() {
    view_->resize(stage_->stageWidth(), stage_->stageHeight());
}

void ToolTipMediator::write() {
    const std::string text = localize_->localize(info_->localizationKey);
    view_->setTitle(info_->format ? info_->format(text) : text);
}

}
