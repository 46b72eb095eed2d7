/*
 * Carries the life of a drawing component from its initialization to its release. The services it
 * draws with are stored first, then the derived class builds its layers in initialize(), and
 * dispose() undoes this in reverse. Tweens started through tween() are kept in a list, so that
 * none outlasts the component.
 */
#include "game/locations/animations/AnimationComponent.h"

#include "game/locations/animations/LayerFactory.h"
#include "game/locations/animations/LayerViewer.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/modules/assets/IAssetProvider.h"
#include "stage/animation/Tween.h"

namespace game::locations {

void AnimationComponent::describe(Describe<AnimationComponent>& type) {
    type.base<Component>();
}

void AnimationComponent::initialieObject(std::string_view source, ITextureProvider& textureProvider,
                                         LayerFactory& layerFactory, Juggler& juggler) {
    // entity() is set only while the component is attached, so addComponent has to come first.
    locationObject_ = cast<LocationObject>(*entity());
    juggler_ = juggler;
    layerFactory_ = layerFactory;
    textureProvider_ = textureProvider;
    source_ = source;
    state_.clear();
    alpha_ = 1;
    // Set before initialize(), so that dispose() still runs deinitialize() if initialize() throws
    // halfway.
    initialized_ = true;
    initialize();
    // Comes after initialize(), when the layers that must receive the scale exist.
    setTimeScale(1);
}

const LayerSet& AnimationComponent::layers() const {
    static const LayerSet none;
    return none;
}

void AnimationComponent::setState(std::string_view newState, bool, double timeScale) {
    state_ = newState;
    timeScale_ = timeScale;
}

void AnimationComponent::setTimeScale(double timeScale) {
    timeScale_ = timeScale;
    for (const Ref<LayerViewer>& layer : layers())
        layer->setTimeScale(timeScale);
}

Tween& AnimationComponent::tween(Object& target, double seconds, stage::animation::Easing easing) {
    return *tweens_.emplace_back(&juggler_->tween(target, seconds, easing));
}

void AnimationComponent::removeTweens() {
    for (const Ref<Tween>& running : tweens_)
        running->stop();
    tweens_.clear();
}

void AnimationComponent::dispose() {
    // Holds the component through the release, as detaching it may drop the last other reference.
    const Ref<AnimationComponent> self = this;
    removeTweens();
    // The flag is cleared as it is read, so a second dispose() does not run deinitialize() again.
    if (std::exchange(initialized_, false)) deinitialize();
    Component::dispose();
}

}
