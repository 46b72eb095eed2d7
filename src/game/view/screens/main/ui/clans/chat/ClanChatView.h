#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// The chat's scrolling list, and the button that leads back to its end.
class ClanChatView : public Object {
public:
    static constexpr double TIME_HIDE = 0.15;

    explicit ClanChatView(const Elements& page);

    void addMessage(DisplayObject& row) const;
    /// At once.
    void scrollEnd() const;
    /// The indicator goes at once too.
    void scrollForceEnd();

private:
    void scrollAnimEnd() const;
    void onScroll();

    Weak<ScrollPane> pane_;
    Elements indicator_;
    Ref<Tween> fade_;
    bool indicatorShown_ = false;
};

}
