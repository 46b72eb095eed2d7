#include "game/locations/animations/components/AftermathComponents.h"

#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/mediators/LocationObject.h"
#include "stage/display/FrameClip.h"

namespace game::locations {

void ArrowsEffectAnimationComponent::describe(Describe<ArrowsEffectAnimationComponent>& type) {
    type.base<DefaultEffectComponent, IAnimatable>();
}

void ArrowsEffectAnimationComponent::initialize() {
    DefaultEffectComponent::initialize();
    if (LayerViewer* ground = getLayer(LocationLayer::OBJECTS))
        for (FrameClip* clip : ground->clips()) {
            clip->setLoop(false);
            clip->setCurrentFrame(0);
        }
    juggler().add(this);
    timeLeft_ = DELAY_TIME;
}

void ArrowsEffectAnimationComponent::deinitialize() {
    juggler().remove(this);
    timeLeft_ = 0;
    DefaultEffectComponent::deinitialize();
}

void ArrowsEffectAnimationComponent::advanceTime(double time) {
    if (timeLeft_ > 0) {
        timeLeft_ -= time;
        if (timeLeft_ > 0) return;
        // The fade takes the rest of the tick.
        time = -std::exchange(timeLeft_, 0);
    }
    setAlpha(std::max(0.0, alpha() - time));
    if (alpha() > 0) return;
    juggler().remove(this);
    dispatchEventWith(Event::COMPLETE);
}

void GoblinsBarrelDestructionAnimationComponent::describe(Describe<GoblinsBarrelDestructionAnimationComponent>& type) {
    type.base<DefaultEffectComponent, IAnimatable>();
}

void GoblinsBarrelDestructionAnimationComponent::initialize() {
    DefaultEffectComponent::initialize();
    fadeLeft_ = FADE_TIME;
    setAlpha(1);
}

void GoblinsBarrelDestructionAnimationComponent::deinitialize() {
    juggler().remove(this);
    DefaultEffectComponent::deinitialize();
}

/// Each clip that ends starts the fade again from full opacity. The clips are on the clock before the fade, so a fade
/// that was already running counts the very tick in which a clip ends.
void GoblinsBarrelDestructionAnimationComponent::onStateComplete() {
    fadeLeft_ = FADE_TIME;
    setAlpha(1);
    juggler().add(this);
}

/// A cubic ease-out of what is left of the fade: bright for most of it, and gone quickly at its end.
void GoblinsBarrelDestructionAnimationComponent::advanceTime(double time) {
    fadeLeft_ -= time;
    const double left = std::max(0.0, fadeLeft_) / FADE_TIME;
    setAlpha(1 + (left - 1) * (left - 1) * (left - 1));
    if (fadeLeft_ > 0) return;
    juggler().remove(this);
    dispatchEventWith(Event::COMPLETE);
}

void KamikadzeAnimationComponent::describe(Describe<KamikadzeAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>().inject("effectManager", &KamikadzeAnimationComponent::effectManager_);
}

void KamikadzeAnimationComponent::die() {
    effectManager_->explosion("explosion_3", locationObject().positionFloat(), locationObject().isBottom());
}

}
