#include "game/view/screens/main/ui/clans/chat/ClanChatView.h"

#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"
#include "game/view/widgets/Scrolling.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 10, SCROLL_SECONDS = 1;
/// A reader this close to the end stands at it.
constexpr double AT_THE_END = 1;

}

void ClanChatView::describe(Describe<ClanChatView>& type) {
    type.base<EventDispatcher>().inject("kit", &ClanChatView::kit_);
}

void ClanChatView::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_CHAT);
    pane_ = &ui_.get<ScrollPane>("scrollContainer");
    indicator_ = ui_.at("footerContainer/scrollDown");
    pane_->setHeight(LIST_HEIGHT);
    pane_->setClipContent(true);
    const auto column = make<stage::VerticalLayout>();
    column->setGap(ROW_GAP);
    column->setPaddingTop(PADDING_TOP);
    column->setPaddingBottom(PADDING_BOTTOM);
    pane_->setLayout(column);
    ScrollerController::cullRows(*pane_, pane_->viewPort());
    pane_->addEventListener(ScrollPane::SCROLL, {this, &ClanChatView::onScroll});

    indicator_.bind("scrollDownIcon/scrollText", Texts::SCROLL_DOWN);
    indicator_.button("scrollDownIcon", {this, &ClanChatView::scrollAnimEnd}, {.countDrags = true});
}

void ClanChatView::addMessage(ChatMessageViewBase& row, bool animate) {
    endBeforeLastRow_ = pane_->maxVerticalScrollPosition();
    atTheEndBeforeLastRow_ = pane_->verticalScrollPosition() >= endBeforeLastRow_ - AT_THE_END;
    pane_->insert(&row.content().root());
    if (animate) row.show();
}

void ClanChatView::removeMessage(ChatMessageViewBase& row) const {
    row.content().root().cutFromParent();
}

void ClanChatView::clear() const {
    pane_->viewPort().cutAll();
}

// The height is compared with the end as it stood before the new row was measured, as the list has always done: a list
// that ends less than its own height below its top does not follow its new rows. A reader who stood at the end is
// followed all the same, or a new message, one's own too, would come unseen below the list's edge.
void ClanChatView::scrollEnd() const {
    const bool stays = LIST_HEIGHT > endBeforeLastRow_ || pane_->viewPort().numChildren() < 2;
    if (stays && !atTheEndBeforeLastRow_) return;
    pane_->readjustLayout();
    pane_->setVerticalScrollPosition(pane_->maxVerticalScrollPosition());
}

void ClanChatView::scrollForceEnd() {
    pane_->readjustLayout();
    pane_->setVerticalScrollPosition(pane_->maxVerticalScrollPosition());
    indicatorShown_ = false;
    indicator_.root().setAlpha(0);
    indicator_.root().setTouchable(false);
    for (const Ref<Tween>& fade : {showTween_, hideTween_})
        if (fade) kit_->juggler().remove(fade);
}

void ClanChatView::scrollAnimEnd() const {
    pane_->scrollToPosition(NaN, pane_->maxVerticalScrollPosition(), SCROLL_SECONDS);
}

void ClanChatView::onScroll() {
    pane_->maxVerticalScrollPosition() - pane_->verticalScrollPosition() > NEAR_THE_END ? showIndicator()
                                                                                        : hideIndicator();
}

void ClanChatView::showIndicator() {
    if (indicatorShown_) return;
    if (hideTween_) kit_->juggler().remove(hideTween_);
    indicatorShown_ = true;
    indicator_.root().setTouchable(true);
    showTween_ = make<Tween>(indicator_.root(), TIME_HIDE);
    showTween_->fadeTo(1).start(kit_->juggler());
}

void ClanChatView::hideIndicator() {
    if (!indicatorShown_) return;
    if (showTween_) kit_->juggler().remove(showTween_);
    indicatorShown_ = false;
    indicator_.root().setTouchable(false);
    hideTween_ = make<Tween>(indicator_.root(), TIME_HIDE);
    hideTween_->fadeTo(0).start(kit_->juggler());
}

}
