#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// The count and the bar of the player's elixir, the marker of a card's cost, and the light that sweeps a full bar.
class ElixirBar : public Object {
public:
    static constexpr int FULL = 10;

    explicit ElixirBar(Elements ui);

    /// `fraction` is how much of the next point has gathered.
    void set(int current, int total, double fraction);
    void reset();
    /// With none, the marker is hidden.
    void markCost(std::optional<int> cost);

    /// What the bar shows while it springs to the count. The spring drives it.
    double targetValue() const { return shown_; }
    void setTargetValue(double value);
    /// Only the sweep drives this, from 0 to 1 on each run; read, it is 0.
    static double fullElixirImage() { return 0; }
    void setFullElixirImage(double progress);
    /// The spring follows the battle's clock; the sweep does not.
    void advanceTime(double seconds);

private:
    /// Of a bar that holds `total`, which counts as 1 at least.
    static double shareOf(double elixir, int total);
    double widthOf(double elixir) const;
    void setSweeping(bool sweeping);

    Elements ui_;
    DisplayObject &ghost_, &sweep_;
    double fullWidth_, sweepX_;
    Ref<Tween> spring_, sweepTween_;
    double shown_ = 0;
    int target_ = 0, total_ = 1;
};

}
