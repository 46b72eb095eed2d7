/*
 * Holds one piece of content in an inner box of the fixed content size and, while on the stage
 * with listening on, scales and centres itself there at once and again after a resize.
 */
#include "game/view/tutorial/TutorialView.h"

#include "game/view/Content.h"
#include "stage/display/Stage.h"

namespace game::view {

TutorialView::TutorialView(const Ref<DisplayObject>& content, bool listenResize)
    : SpriteBox(Content::contentWidth, Content::contentHeight), listenResize_(listenResize) {
    container_ = emplace<SpriteBox>(Content::contentWidth, Content::contentHeight);
    setContent(content);
}

void TutorialView::setContent(const Ref<DisplayObject>& content) {
    // The old content leaves the inner box before the new one enters, so that the two do not lie
    // there together. Null just empties it.
    if (content_ && content_ != content) container_->cut(content_);
    content_ = content;
    if (content_) container_->insert(content_);
}

void TutorialView::enteredStage() {
    if (!listenResize_) return;
    stage()->addEventListener(stage::Event::RESIZE, {this, &TutorialView::fit});
    fit();
}

void TutorialView::leavingStage() {
    stage()->removeEventListener(stage::Event::RESIZE, {this, &TutorialView::fit});
}

void TutorialView::fit() {
    const double stageWidth = stage()->stageWidth(), stageHeight = stage()->stageHeight();
    // Scale before position: the centring reads the size that the new scale leaves. On a stage
    // 1000 wide, a scaled width of 800 gives x = 100.
    setScale(Content::calculateScale(Content::contentWidth, Content::contentHeight, stageWidth, stageHeight));
    setPosition(Content::round((stageWidth - width()) / 2), Content::round((stageHeight - height()) / 2));
}

}
