#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// A card's way to its next level: the frame of its rarity, a title, and a bar of the copies held against those needed.
///
/// Its container holds "rare", "epic", "legendary", "title", "value", "icon", "iconComplete", "bar", "barComplete" and
/// perhaps "barGlow". The bar is laid out at its full width.
class LevelView : public Object {
public:
    LevelView(Elements container, Juggler& juggler);

    /// Common, and 0 of 1.
    void setDefault();

    int cardType() const { return cardType_; }
    void setCardType(int cardType);
    const std::string& title() const { return ui_.text("title").text(); }
    void setTitle(std::string_view title) { ui_.setText("title", title); }

    void setProgress(int current, int total, bool animate = false, bool startOver = false) {
        setAddProgress(current, 0, total, animate, startOver);
    }
    /// Animated, the bar fills from `current`, or with `startOver` from nothing, and the icon pulses.
    void setAddProgress(int current, int add, int total, bool animate = false, bool startOver = false);
    /// Holds back the animation that was just started.
    void setDelay(double seconds);

    double currentValue() const { return current_; }
    void setCurrentValue(double value);
    double targetValue() const { return target_; }
    double totalValue() const { return total_; }
    double progress() const { return total_ == 0 ? 0 : current_ / std::max(target_, total_); }

private:
    void showFrames();
    void stopAnimations();

    Elements ui_;
    Weak<Juggler> juggler_;
    Ref<Tween> fill_, pulse_;
    double fullWidth_, pulseRestScale_ = 1;
    int cardType_ = 0, target_ = 0, total_ = 1;
    double current_ = 0;
};

}
