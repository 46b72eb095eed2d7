#pragma once

#include "game/view/kit/ViewKit.h"

namespace game::view {

class ChatMessageViewBase;

/// The chat's page: the header, the scrolling list of rows, the footer, and the indicator that leads back to the
/// list's end.
class ClanChatView : public EventDispatcher {
public:
    static void describe(Describe<ClanChatView>& type);

    static constexpr double TIME_HIDE = 0.15;
    static constexpr double LIST_HEIGHT = 1540, PADDING_TOP = 20, PADDING_BOTTOM = 200;
    /// How far above its end the list must be for the indicator to show.
    static constexpr double NEAR_THE_END = 90;

    /// Builds the layout and finds its elements. Runs once, after injection.
    void initialize();

    const Elements& content() const { return ui_; }
    ScrollPane& scrollContainer() const { return *pane_; }
    Elements clanInfoContainer() const { return ui_.at("clanInfoContainer"); }
    Elements footer() const { return ui_.at("footerContainer"); }
    bool isIndicatorShown() const { return indicatorShown_; }

    /// As the last row, which then shows itself unless told not to.
    void addMessage(ChatMessageViewBase& row, bool animate = true);
    void removeMessage(ChatMessageViewBase& row) const;
    void clear() const;
    /// After one new row: to the new end, unless the list was short before it and its reader stood above its end.
    void scrollEnd() const;
    /// After a batch: to the end, and the indicator goes at once.
    void scrollForceEnd();
    /// To the end, in a second.
    void scrollAnimEnd() const;

private:
    void onScroll();
    void showIndicator();
    void hideIndicator();

    Weak<ViewKit> kit_;
    Elements ui_, indicator_;
    Weak<ScrollPane> pane_;
    Ref<Tween> showTween_, hideTween_;
    bool indicatorShown_ = false;
    /// The list's end before the last row came, and whether the reader stood there.
    double endBeforeLastRow_ = 0;
    bool atTheEndBeforeLastRow_ = true;
};

}
