#include "game/view/screens/main/ui/clans/chat/ClanChatView.h"

#include "game/view/kit/ViewKit.h"
#include "game/view/widgets/Scrolling.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double PADDING_TOP = 20, PADDING_BOTTOM = 200, ROW_GAP = 10;
/// How far above its end the list must be for the indicator to show.
constexpr double NEAR_THE_END = 90;
constexpr double SCROLL_SECONDS = 1;

}

ClanChatView::ClanChatView(const Elements& page)
    : pane_(page.get<ScrollPane>("scrollContainer")), indicator_(page.at("footerContainer/scrollDown")),
      fade_(make<Tween>()) {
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

void ClanChatView::addMessage(DisplayObject& row) const {
    pane_->insert(&row);
}

void ClanChatView::scrollEnd() const {
    pane_->readjustLayout();
    pane_->setVerticalScrollPosition(pane_->maxVerticalScrollPosition());
}

void ClanChatView::scrollForceEnd() {
    scrollEnd();
    fade_->stop();
    indicatorShown_ = false;
    indicator_.root().setAlpha(0);
    indicator_.root().setTouchable(false);
}

void ClanChatView::scrollAnimEnd() const {
    pane_->scrollToPosition(NaN, pane_->maxVerticalScrollPosition(), SCROLL_SECONDS);
}

void ClanChatView::onScroll() {
    const bool show = pane_->maxVerticalScrollPosition() - pane_->verticalScrollPosition() > NEAR_THE_END;
    if (std::exchange(indicatorShown_, show) == show) return;
    indicator_.root().setTouchable(show);
    fade_->reset(indicator_.root(), TIME_HIDE).fadeTo(show ? 1 : 0).start(indicator_.kit().juggler());
}

}
