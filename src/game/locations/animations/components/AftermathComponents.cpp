#include "game/locations/animations/components/AftermathComponents.h"

#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/mediators/LocationObject.h"
#include "stage/animation/Tween.h"
#include "stage/display/FrameClip.h"

namespace game::locations {

void ArrowsEffectAnimationComponent::describe(Describe<ArrowsEffectAnimationComponent>& type) {
    type.base<DefaultEffectComponent>();
}

void ArrowsEffectAnimationComponent::initialize() {
    DefaultEffectComponent::initialize();
    for (const Ref<LayerViewer>& layer : layers())
        for (FrameClip* clip : layer->clips())
            clip->setLoop(false);
    fadeAway(FADE_TIME, easing::linear).delay(DELAY_TIME);
}

void GoblinsBarrelDestructionAnimationComponent::describe(Describe<GoblinsBarrelDestructionAnimationComponent>& type) {
    type.base<DefaultEffectComponent>();
}

void GoblinsBarrelDestructionAnimationComponent::onStateComplete() {
    fadeAway(FADE_TIME, easing::easeIn);
}

void KamikadzeAnimationComponent::describe(Describe<KamikadzeAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>().inject("effectManager", &KamikadzeAnimationComponent::effectManager_);
}

void KamikadzeAnimationComponent::die() {
    effectManager_->explosion("explosion_3", locationObject().positionFloat(), locationObject().isBottom());
}

}
