#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/ViewKit.h"
#include "stage/animation/Tween.h"

// The battle page's two boxes whose chests come back with time.
namespace game::view {

class NotificationManager;

/// Makes a chest hop from where its layout has it, again and again.
class ChestBounce : public Object {
public:
    struct Hop {
        /// Before the first hop only.
        double wait;
        double topY;
        Point topScale;
    };

    ChestBounce(DisplayObject& chest, const Hop& hop, Juggler& clock);

    /// Either way it begins from rest.
    void setBouncing(bool bouncing);

private:
    void rise(double wait);
    void fall();

    Weak<DisplayObject> chest_;
    Hop hop_;
    Weak<Juggler> clock_;
    double restY_, restScale_;
    Ref<Tween> tween_ = make<Tween>();
};

/// The crown chest's bar of crowns won, out of the total.
class CrownLevel : public Object {
public:
    explicit CrownLevel(Elements container);

    int total() const { return total_; }
    void setTotal(int total) { total_ = total; }
    int value() const { return value_; }
    /// At most the total, where the bar is complete.
    void setValue(int value);
    bool visible() const { return ui_.root().visible(); }
    void setVisible(bool visible) const { ui_.root().setVisible(visible); }

private:
    Elements ui_;
    double fullWidth_;
    int total_ = 1, value_ = 0;
};

/// One big button that counts down, and pulses once its chest is there.
class TimedChestBox : public Object {
public:
    static void describe(Describe<TimedChestBox>& type);

    /// Of one run of the pulse, in seconds.
    static constexpr double ANIMATION_TIME = 1.5;

    void setVisible(bool visible) const { container_->setVisible(visible); }
    Container& content() const { return ui_.root(); }

protected:
    /// The title is also the tooltip.
    void build(Container& container, const LayoutReference& layout, const char* title);
    void showComplete(bool complete);
    void listenToTick(bool listen);
    void refuse(std::string_view reason) const;

    /// What the countdown shows; none leaves it as it is.
    virtual std::optional<double> secondsLeft() const = 0;
    virtual void onClick() = 0;

    Weak<ViewKit> kit_;
    Elements ui_;

private:
    void onTick();

    Weak<TimerManager> timer_;
    Weak<NotificationManager> notifications_;
    Weak<Container> container_;
    Ref<Tween> pulse_ = make<Tween>();
};

class FreeChestsMediator : public TimedChestBox {
public:
    static void describe(Describe<FreeChestsMediator>& type);

    /// Once, after injection.
    void initialize(Container& container);

private:
    void update();
    std::optional<double> secondsLeft() const override;
    void onClick() override;

    Weak<FreeChestManager> chests_;
    /// By charge.
    std::vector<Ref<ChestBounce>> bounces_;
};

/// It holds back the crowns that come during a battle, for the stars to bring them one by one.
class CrownChestMediator : public TimedChestBox {
public:
    static void describe(Describe<CrownChestMediator>& type);

    /// Once, after injection.
    void initialize(Container& container);

    void addStar();
    void setStars(int value);

private:
    void onChange();
    std::optional<double> secondsLeft() const override;
    void onClick() override;

    Weak<CrownChestManager> crowns_;
    Weak<ScreenManager> screens_;
    Ref<CrownLevel> level_;
    Ref<ChestBounce> bounce_;
    int shownCrowns_ = 0;
};

}
