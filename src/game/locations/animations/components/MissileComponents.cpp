/*
 * Draws missiles by turning the progress of a flight, 0 at launch and 1 at landing, into size,
 * opacity, rotation or a clip's frame. The arc is a half sine that the small helpers at the top
 * share, and each ratio() computes its look afresh, so nothing carries over between ticks but what
 * the display objects hold. The initializers run the base class first, because they need its
 * layers, and the arc types then call ratio(0) so that the launch look is in place before any
 * tick. Lightning stands apart: it plays a numbered strike and ends the missile itself.
 */
#include "game/locations/animations/components/MissileComponents.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/utils/Math2.h"
#include "stage/display/FrameClip.h"

namespace game::locations {

namespace {

/// 0 at both ends of a flight and 1 at the top of its arc.
double heightAt(double progress) {
    // The absolute value keeps the height from turning negative if progress runs past 1.
    return std::abs(std::sin(Math2::PI * progress));
}

/// Goes from `start` over `top` to `end` as `height` rises and falls.
double overArc(double start, double top, double end, double progress, double height) {
    // For a thrown clip, 0.2 over 1 to 0.4, a quarter of the way has height 0.707: the inner
    // values are 0.766 and 0.824, and a quarter of the way between them is 0.780.
    return Math2::interpolate(Math2::interpolate(start, top, height), Math2::interpolate(end, top, height), progress);
}

double thrownScale(double progress) {
    return overArc(0.2, 1, 0.4, progress, heightAt(progress));
}

double fadedByHeight(double progress) {
    return 1 - 0.5 * heightAt(progress);
}

bool isShadow(const LayerViewer& layer) {
    return layer.layerName() == LocationLayer::SHADOW;
}

}

void BallisticBulletAnimationComponent::describe(Describe<BallisticBulletAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>().inject("bulletCsvMap", &BallisticBulletAnimationComponent::bulletCsvMap_);
}

void BallisticBulletAnimationComponent::initialize() {
    const Ref<BulletCSV> row = bulletCsvMap_->getBy(source());
    scaleStart_ = row->scaleStart;
    scale_ = row->scale;
    scaleEnd_ = row->scaleEnd;
    DefaultAnimationComponent::initialize();
    ratio(0);
}

void BallisticBulletAnimationComponent::ratio(double value) {
    const double height = heightAt(value);
    for (const Ref<LayerViewer>& layer : layers()) {
        // The shadow gets the inverted height. With scales 0.4, 1 and 0.6 the bullet goes from 0.4
        // to 1 at the top, while its shadow goes from 1 to 0.5, halfway between the two end
        // scales.
        layer->setScale(overArc(scaleStart_, scale_, scaleEnd_, value, isShadow(*layer) ? 1 - height : height));
        // Read back after setScale, so that a smaller shadow is also a fainter one.
        if (isShadow(*layer)) layer->setAlpha(layer->scale());
    }
}

void ArrowsAnimationComponent::describe(Describe<ArrowsAnimationComponent>& type) {
    type.base<LayeredAnimationComponent>();
}

void ArrowsAnimationComponent::initialize() {
    LayeredAnimationComponent::initialize();
    for (const Ref<LayerViewer>& layer : layers())
        collectArrows(*layer);
    ratio(0);
}

void ArrowsAnimationComponent::deinitialize() {
    // The arrows are raw pointers to elements of the layers, so they are dropped before the base
    // class takes its own state down.
    arrows_.clear();
    LayeredAnimationComponent::deinitialize();
}

void ArrowsAnimationComponent::fromTo(Point from, Point to) {
    // As the pictures point up, an angle of PI / 2 needs no rotation and an angle of 0 needs a
    // quarter turn.
    const double rotation = Math2::PI / 2 - Math2::radiansPoint(from, to);
    for (const Arrow& arrow : arrows_)
        arrow.element->setRotation(rotation);
}

void ArrowBulletAnimationComponent::describe(Describe<ArrowBulletAnimationComponent>& type) {
    type.base<ArrowsAnimationComponent>();
}

void ArrowBulletAnimationComponent::collectArrows(const LayerViewer& layer) {
    if (!isShadow(layer) && layer.layerName() != LocationLayer::OBJECTS) return;
    for (const Ref<DisplayObject>& element : layer.getElements())
        arrows_.push_back({element.get(), isShadow(layer), {}});
}

/// Each tick sets the rotation back to 0 before `fromTo` turns the arrows along the flight.
void ArrowBulletAnimationComponent::ratio(double value) {
    for (const Arrow& arrow : arrows_) {
        arrow.element->setRotation(0);
        // Shortens the arrow to 0.2 of its length at both ends of the flight and to 0.8 at the
        // top.
        arrow.element->setScaleY(0.2 + 0.6 * heightAt(value));
        arrow.element->setAlpha(fadedByHeight(value));
    }
}

void ArrowAnimationComponent::describe(Describe<ArrowAnimationComponent>& type) {
    type.base<ArrowsAnimationComponent>().inject("arrowMap", &ArrowAnimationComponent::arrowMap_);
}

void ArrowAnimationComponent::collectArrows(const LayerViewer& layer) {
    // Goes by the table, so an element without a row is left alone and a row that this layer lacks
    // is skipped.
    for (const auto& row : arrowMap_->collection())
        if (DisplayObject* element = layer.getElement(row->name))
            arrows_.push_back({element, isShadow(layer), {double(row->x), double(row->y)}});
}

void ArrowAnimationComponent::ratio(double value) {
    for (const Arrow& arrow : arrows_) {
        // A drift of (30, -10) puts the arrow at (15, -5) halfway through the flight.
        arrow.element->setPosition(arrow.drift * value);
        arrow.element->setRotation(0);
        arrow.element->setScaleY(thrownScale(value));
        arrow.element->setAlpha(arrow.isShadow ? fadedByHeight(value) : 0.5 + 0.5 * heightAt(value));
    }
}

void ThrownAnimationComponent::describe(Describe<ThrownAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>();
}

void ThrownAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    ratio(0);
}

void ThrownAnimationComponent::ratio(double value) {
    for (const auto& [layer, name] : clips_) {
        auto* clip = findElement<FrameClip>(layer, name);
        if (!clip) continue;
        // The frame follows the flight, so the clip must not advance by its own clock.
        clip->pause();
        // The last index is numFrames - 1: a clip of 11 frames shows frame 5 halfway and frame 10
        // on landing.
        clip->setCurrentFrame(toInt((clip->numFrames() - 1) * value));
        clip->setScale(thrownScale(value));
        if (layer == LocationLayer::SHADOW) clip->setAlpha(fadedByHeight(value));
    }
}

void GoblinsBarrelAnimationComponent::describe(Describe<GoblinsBarrelAnimationComponent>& type) {
    type.base<ThrownAnimationComponent>();
}

GoblinsBarrelAnimationComponent::GoblinsBarrelAnimationComponent()
    : ThrownAnimationComponent({{LocationLayer::SHADOW, "barrel"}, {LocationLayer::OBJECTS, "barrel"}}) {}

void BombSpellAnimationComponent::describe(Describe<BombSpellAnimationComponent>& type) {
    type.base<ThrownAnimationComponent>();
}

BombSpellAnimationComponent::BombSpellAnimationComponent()
    : ThrownAnimationComponent(
          {{LocationLayer::SHADOW, "spell_bomb"}, {LocationLayer::AIR, "bomb"}, {LocationLayer::AIR, "spark"}}) {}

void LightningSpellAnimationComponent::describe(Describe<LightningSpellAnimationComponent>& type) {
    type.base<DefaultAnimationComponent>();
}

void LightningSpellAnimationComponent::initialize() {
    // Shared by every lightning strike, so successive missiles show 1, 2, 3 and then 1 again.
    static int index = MIN_INDEX;
    DefaultAnimationComponent::initialize();
    setState(std::to_string(index), true);
    index = index < MAX_INDEX ? index + 1 : MIN_INDEX;
    addEventListener(Event::COMPLETE, {this, &LightningSpellAnimationComponent::onComplete});
}

void LightningSpellAnimationComponent::onComplete() {
    // The reference keeps the missile alive until dispose() returns, even if disposal lets go of
    // other references to it.
    const Ref<LocationObject> missile = &locationObject();
    missile->dispose();
}

}
