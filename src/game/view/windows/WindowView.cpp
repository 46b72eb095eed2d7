/*
 * Sizes a window to the stage and plays its pop-in. On entering the stage it listens for resizes,
 * fits itself once and then animates; on leaving it stops listening. The content must be set
 * before that, as the pop-in works on its root.
 */
#include "game/view/windows/WindowView.h"

#include "game/view/Content.h"
#include "stage/animation/Tween.h"
#include "stage/display/Stage.h"

namespace game::view {

void WindowView::describe(Describe<WindowView>& type) {
    type.base<SpriteBox>().constructor<Juggler&>();
}

WindowView::WindowView(Juggler& juggler)
    : SpriteBox(Content::minContentWidth, Content::contentHeight), popIn_(make<Tween>()), juggler_(juggler) {}

void WindowView::setContent(const Elements& layout) {
    ui_ = layout;
    insert(content());
}

void WindowView::setBackground(const Ref<DisplayObject>& background) {
    // Index 0 puts the backdrop beneath the content, even when the content was inserted first.
    insertAt(background_ = background, 0);
}

void WindowView::setTitle(std::string_view title) {
    title_ = title;
    titleProvider().setText(title);
}

void WindowView::animate() {
    const double scale =
        Content::calculateScale(Content::contentWidth, Content::contentHeight, contentWidth(), contentHeight());
    Container& panel = ui_.root();
    panel.setAlpha(0);
    panel.setScale(scale * ANIMATION_SCALE);
    popIn_->reset(panel, ANIMATION_TIME, easing::easeOutElastic).fadeTo(1).scaleTo(scale).start(*juggler_);
}

void WindowView::resize(double width, double height) {
    // A pop-in would end at the scale of the former size.
    if (popIn_->isRunning()) popIn_->advanceTime(ANIMATION_TIME);
    setContentSize(width, height);
    updateContent();
}

void WindowView::updateContent() {
    if (Container* panel = content()) {
        panel->setScale(1);
        panel->alignPivot();
        panel->setScale(
            Content::calculateScale(Content::contentWidth, Content::contentHeight, contentWidth(), contentHeight()));
        // On an 800 by 600 view the panel's pivot lands at 400, 300.
        panel->setPosition(contentWidth() / 2, contentHeight() / 2);
    }
    if (background_) {
        // The backdrop is stretched on each axis separately to cover the view, while the panel
        // keeps a single scale for both.
        background_->setWidth(contentWidth());
        background_->setHeight(contentHeight());
    }
}

void WindowView::enteredStage() {
    stage()->addEventListener(stage::Event::RESIZE, {this, &WindowView::fitStage});
    // Fitting comes first, because `animate` computes its final scale from the content size set
    // here.
    fitStage();
    animate();
}

void WindowView::leavingStage() {
    stage()->removeEventListener(stage::Event::RESIZE, {this, &WindowView::fitStage});
}

void WindowView::fitStage() {
    resize(stage()->stageWidth(), stage()->stageHeight());
}

}
