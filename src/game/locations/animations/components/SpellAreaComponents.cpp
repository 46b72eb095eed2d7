/*
 * Sizes and fades the area of a spell. Setting a radius starts a tween that moves the drawn radius
 * and the alpha together, and every step of it rescales the measured layers; when little time
 * remains, the same tween runs back to the small radius and alpha 0. The derived spells add
 * endless pulses, a turning ring or particles on top. Their initializers must call the base class
 * first, because it measures the layers before those effects change them.
 */
#include "game/locations/animations/components/SpellAreaComponents.h"

#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/support/LocationConverter.h"
#include "stage/animation/Tween.h"
#include "stage/particles/ImageParticles.h"

namespace game::locations {

namespace {

// In seconds, slightly more than ANIMATION_TIME, so that the shrinking can finish before the spell
// does.
constexpr double HIDE_AHEAD = 1.1;
constexpr double PULSE_TIME = 1;
constexpr double PULSE_ALPHA = 0.5;
constexpr double PULSE_SCALE = 0.95;

}

void DefaultSpellAnimationComponent::describe(Describe<DefaultSpellAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>();
}

DefaultSpellAnimationComponent::DefaultSpellAnimationComponent() : radiusTween_(make<Tween>()) {}

void DefaultSpellAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    for (const Ref<LayerViewer>& layer : layers()) {
        const double width = layer->localBounds().width;
        // A layer without width is left out, because the width is later a divisor.
        if (width > 0 && !layer->isFlag(AnimationFlag::NO_SCALE)) scaled_.push_back({layer.get(), width});
    }
}

void DefaultSpellAnimationComponent::deinitialize() {
    // Stopped first, since a further step would resize layers through the list that is cleared
    // next.
    radiusTween_->stop();
    scaled_.clear();
    radius_.reset();
    animationRadius_ = START_ANIMATION_RADIUS;
    DefaultAnimationComponent::deinitialize();
}

void DefaultSpellAnimationComponent::setRadius(double radius) {
    // Stores the new radius and compares the old one, so repeating the same value does not restart
    // the opening. The first call gets through, as an unset radius equals no number.
    if (std::exchange(radius_, radius) == radius) return;
    showAnimation();
    // Applies the current drawn radius straight away, so the layers are not seen at their natural
    // size before the tween's first step.
    setAnimationRadius(animationRadius_);
}

void DefaultSpellAnimationComponent::setAnimationRadius(double radius) {
    animationRadius_ = radius;
    updateLayerRadius();
}

void DefaultSpellAnimationComponent::updateLayerRadius() {
    const double radius = animationRadius_;
    for (const auto& [layer, width] : scaled_) {
        // The diameter in pixels over the width at rest: radius 3 on a layer 120 wide gives
        // UNIT_WIDTH * 6 / 120.
        layer->setScaleX(LocationConstants::UNIT_WIDTH * radius * 2 / width);
        layer->setScaleY(layer->scaleX() * LocationConstants::UNIT_ASPECT_RATION);
    }
}

void DefaultSpellAnimationComponent::setRemainingTime(double seconds) {
    remainingTime_ = seconds;
    // May be called over and over: 1.2 does nothing, 1.05 starts the hiding, and 0.9 finds the
    // small radius already set and returns.
    if (radius_ == START_ANIMATION_RADIUS || seconds > HIDE_AHEAD) return;
    // Must precede hideAnimation(), because animateTo() takes its target from radius().
    radius_ = START_ANIMATION_RADIUS;
    hideAnimation();
}

void DefaultSpellAnimationComponent::showAnimation() {
    setAlpha(0);
    animateTo(1);
}

void DefaultSpellAnimationComponent::hideAnimation() {
    animateTo(0);
}

void DefaultSpellAnimationComponent::animateTo(double alpha) {
    using Self = DefaultSpellAnimationComponent;
    // One tween serves both directions, so hiding takes over from an opening still under way and
    // goes on from the size and alpha reached by then.
    radiusTween_->reset(*this, ANIMATION_TIME, easing::easeOutElastic)
        .animate(&Self::animationRadius, &Self::setAnimationRadius, radius())
        .animate(&Self::alpha, &Self::setAlpha, alpha)
        .start(juggler());
}

void DefaultSpellAnimationComponent::pulse(std::string_view imageName, double alpha, std::optional<double> scale) {
    DisplayObject* image = findElement(LocationLayer::BOTTOM, imageName);
    if (!image) return;
    Tween& pulse = tween(*image, PULSE_TIME).fadeTo(alpha).repeat(Tween::FOREVER, true);
    if (scale) pulse.scaleTo(*scale);
}

void RageSpellAnimationComponent::describe(Describe<RageSpellAnimationComponent>& type) {
    type.base<DefaultSpellAnimationComponent>();
}

void RageSpellAnimationComponent::initialize() {
    // A whole turn, as near as the ring needs.
    constexpr double TARGETS_ALPHA = 0.7, TURN_TIME = 10, TURN = 6.28319;
    DefaultSpellAnimationComponent::initialize();
    pulse(SPELL_RAGE_TARGETS, TARGETS_ALPHA, PULSE_SCALE);
    pulse(SPELL_RAGE_BORDER, PULSE_ALPHA);
    pulse(SPELL_RAGE_CIRCLE, PULSE_ALPHA, PULSE_SCALE);
    // Changes just the rotation, so it can run beside the pulse of the same image. Starting over
    // after a whole turn shows no jump.
    if (DisplayObject* targets = findElement(LocationLayer::BOTTOM, SPELL_RAGE_TARGETS))
        tween(*targets, TURN_TIME).rotateTo(TURN).repeat(Tween::FOREVER);
}

void WeatherSpellAnimationComponent::describe(Describe<WeatherSpellAnimationComponent>& type) {
    type.base<DefaultSpellAnimationComponent>();
}

void WeatherSpellAnimationComponent::initialize() {
    DefaultSpellAnimationComponent::initialize();
    if (auto* particles = findElement<stage::ImageParticles>(LocationLayer::AIR, SPELL_FREEZE_PARTICLE))
        particles->start();
}

void WeatherSpellAnimationComponent::hideAnimation() {
    DefaultSpellAnimationComponent::hideAnimation();
    // Emission ends as the area starts to shrink, not when the spell is taken down.
    if (auto* particles = findElement<stage::ImageParticles>(LocationLayer::AIR, SPELL_FREEZE_PARTICLE))
        particles->stop(true);
}

void FreezeSpellAnimationComponent::describe(Describe<FreezeSpellAnimationComponent>& type) {
    type.base<WeatherSpellAnimationComponent>();
}

void FreezeSpellAnimationComponent::initialize() {
    WeatherSpellAnimationComponent::initialize();
    pulse(SPELL_FREEZE_CIRCLE, PULSE_ALPHA);
}

void PoisonSpellAnimationComponent::describe(Describe<PoisonSpellAnimationComponent>& type) {
    type.base<WeatherSpellAnimationComponent>();
}

void PoisonSpellAnimationComponent::initialize() {
    WeatherSpellAnimationComponent::initialize();
    pulse(SPELL_POISON_BORDER, PULSE_ALPHA);
    pulse(SPELL_POISON_CIRCLE, PULSE_ALPHA, PULSE_SCALE);
}

}
