/*
 * Gathers an object's pictures and flashes them through a colour tint when it is hit. The pictures
 * are collected once on initialization, each juggler tick then tints them all, and
 * deinitialization restores them. `apply` has to set the time before the first tick, or that tick
 * disposes of the component.
 */
#include "game/locations/animations/effects/DamageEffectComponent.h"

#include "game/locations/animations/Animation.h"
#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/animations/LayerViewer.h"
#include "game/locations/animations/StateImageClip.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/utils/Math2.h"
#include "stage/display/Image.h"

namespace game::locations {

namespace {

constexpr double FLASH_TIME = 0.3;
constexpr double RED_PEAK = 1.5, BLUE_PEAK = 2.5;

void collect(const Container::Children& elements, ColorEffectComponent::Images& images) {
    for (const Ref<DisplayObject>& element : elements) {
        // State clips are tested first because their pictures lie one level deeper. The cast below
        // is unchecked, so it depends on each child being an `Image`.
        if (const auto* states = as<StateImageClip>(element.get())) {
            // All that a state clip holds is clips, and a unit has some fifty of them.
            for (const Ref<DisplayObject>& clip : states->children())
                images.push_back(static_cast<Image*>(clip.get()));
        } else if (Image* image = as<Image>(element.get())) {
            images.push_back(image);
        }
    }
}

}

void ColorEffectComponent::describe(Describe<ColorEffectComponent>& type) {
    type.base<LocationObjectComponent>();
}

// The list is taken by value and handed back, so a caller can pass one in to extend it. An object
// without an animation component returns it unchanged.
ColorEffectComponent::Images ColorEffectComponent::getElements(Images result) const {
    if (const AnimationComponent* drawn = locationObject().animation().component())
        for (const Ref<LayerViewer>& layer : drawn->layers())
            if (layer->layerName() != LocationLayer::SHADOW) collect(layer->getElements(), result);
    return result;
}

void DamageEffectComponent::describe(Describe<DamageEffectComponent>& type) {
    type.base<ColorEffectComponent, IAnimatable>().inject("juggler", &DamageEffectComponent::juggler_);
}

void DamageEffectComponent::initialize() {
    // The references keep these pictures alive during the flash. Pictures added to the object
    // later are not tinted.
    images_ = getElements();
    join(*juggler_);
}

void DamageEffectComponent::apply(bool isBottom) {
    timeLeft_ = FLASH_TIME;
    isBottom_ = isBottom;
}

void DamageEffectComponent::advanceTime(double time) {
    timeLeft_ -= time;
    if (timeLeft_ <= 0) return dispose();
    // Half a sine wave: with 0.25 of 0.3 seconds left the strength is 0.5, so red is 1.25 or blue
    // 1.75. The peak of 1.5 or 2.5 comes at 0.15, and both ends return to 1.
    const double strength = std::sin(Math2::PI * timeLeft_ / FLASH_TIME);
    stage::Tint transform;
    (isBottom_ ? transform.blue : transform.red) =
        float(Math2::interpolate(1, isBottom_ ? BLUE_PEAK : RED_PEAK, strength));
    tint(transform);
}

void DamageEffectComponent::tint(const stage::Tint& transform) {
    for (const Ref<Image>& image : images_)
        image->setColorTransform(transform);
}

void DamageEffectComponent::deinitialize() {
    // Must come before the list is cleared, or the pictures would keep their last tint when the
    // effect ends in mid-flash.
    tint({});
    images_.clear();
    timeLeft_ = 0;
}

}
