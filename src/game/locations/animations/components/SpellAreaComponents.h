#pragma once

#include "game/locations/animations/components/DefaultComponents.h"

namespace game::locations {

/// The area of a lasting spell. It springs open when it gets its radius, and shrinks away in the spell's last second.
class DefaultSpellAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<DefaultSpellAnimationComponent>& type);

    static constexpr double ANIMATION_TIME = 1;
    // In cells.
    static constexpr double DEFAULT_RADIUS = 1;
    static constexpr double START_ANIMATION_RADIUS = 0.1;

    DefaultSpellAnimationComponent();

    double radius() const { return radius_.value_or(DEFAULT_RADIUS); }
    void setRadius(double radius);
    /// The radius that is drawn now.
    double animationRadius() const { return animationRadius_; }
    void setAnimationRadius(double radius);
    double remainingTime() const { return remainingTime_; }
    void setRemainingTime(double seconds);

protected:
    void initialize() override;
    void deinitialize() override;
    /// From invisible and small to the radius, springing.
    void showAnimation();
    /// Back to small and invisible, springing.
    virtual void hideAnimation();
    /// Sizes every layer but those flagged "noScale" to the radius drawn now, as an ellipse of the board.
    void updateLayerRadius();

    /// Fades, and when a scale is given shrinks, an image of the ground layer a little, there and back, for as long as
    /// the spell lasts.
    void pulse(std::string_view imageName, double alpha, std::optional<double> scale = {});

private:
    void animateTo(double alpha);

    struct ScaledLayer {
        LayerViewer* layer;
        /// Measured at rest, since its images pulse and turn.
        double width;
    };

    std::vector<ScaledLayer> scaled_;
    std::optional<double> radius_;
    double animationRadius_ = START_ANIMATION_RADIUS;
    double remainingTime_ = 0;
    Ref<Tween> radiusTween_;
};

class RageSpellAnimationComponent : public DefaultSpellAnimationComponent {
public:
    static void describe(Describe<RageSpellAnimationComponent>& type);

    // Images of the ground layer.
    static constexpr std::string_view SPELL_RAGE_CIRCLE = "spell_rage_circle", SPELL_RAGE_BORDER = "spell_rage_border",
                                      SPELL_RAGE_TARGETS = "spell_rage_targets";

protected:
    void initialize() override;
};

/// An area with particles over it, which vanish when it begins to shrink.
class WeatherSpellAnimationComponent : public DefaultSpellAnimationComponent {
public:
    static void describe(Describe<WeatherSpellAnimationComponent>& type);

    /// The emitter of the air layer; poison's bubbles bear the name of the snow's.
    static constexpr std::string_view SPELL_FREEZE_PARTICLE = "spell_freeze_particle";

protected:
    /// Starts the particles.
    void initialize() override;
    void hideAnimation() override;
};

class FreezeSpellAnimationComponent : public WeatherSpellAnimationComponent {
public:
    static void describe(Describe<FreezeSpellAnimationComponent>& type);

    static constexpr std::string_view SPELL_FREEZE_CIRCLE = "spell_freeze_circle";

protected:
    void initialize() override;
};

class PoisonSpellAnimationComponent : public WeatherSpellAnimationComponent {
public:
    static void describe(Describe<PoisonSpellAnimationComponent>& type);

    static constexpr std::string_view SPELL_POISON_CIRCLE = "spell_poison_circle",
                                      SPELL_POISON_BORDER = "spell_poison_border";

protected:
    void initialize() override;
};

}
