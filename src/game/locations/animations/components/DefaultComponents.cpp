/*
 * Borrows a set of layers for a battle object, shows it, and hands it back. initialize() picks the
 * key and gets the layers, then the virtual initializeLayers() displays them and lets subclasses
 * add listeners; deinitialize() takes the listeners off and returns the set under the same key. In
 * between, moves and alpha are copied to the layers. The state-driven subclass hears the layers
 * themselves, the effect subclass the frame clips within them, and both turn what they hear into
 * the component's own "complete".
 */
#include "game/locations/animations/components/DefaultComponents.h"

#include "game/locations/animations/Animation.h"
#include "game/locations/animations/LayerFactory.h"
#include "game/locations/events/LocationEvents.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/modules/assets/IAssetProvider.h"
#include "stage/animation/Tween.h"
#include "stage/display/FrameClip.h"

namespace game::locations {

void LayeredAnimationComponent::describe(Describe<LayeredAnimationComponent>& type) {
    type.base<AnimationComponent>();
}

void LayeredAnimationComponent::initialize() {
    key_ = source();
    if (hasSideLook()) {
        // The sided name becomes the key only when a description exists for it; otherwise the bare
        // source stays.
        const std::string sided = SetupAnimation::getSourceName(locationObject().isBottom(), source());
        if (layerFactory().getDescription(sided)) key_ = sided;
    }
    layers_ = layerFactory().getLayers(key_);
    if (layers_.empty()) layers_ = layersFromTextures();
    initializeLayers();
    locationObject().addEventListener(LocationObjectEvent::MOVE, {this, &LayeredAnimationComponent::onMove});
}

void LayeredAnimationComponent::initializeLayers() {
    showLayers(layers_);
}

LayerSet LayeredAnimationComponent::layersFromTextures() const {
    FrameClip::Frames frames = textureProvider().getTextures(source());
    // An empty source gives no layers, whatever textures were found for it.
    if (source().empty() || frames.empty()) return {};
    const auto clip = make<FrameClip>(std::move(frames));
    clip->setLoop(!isOneShot());
    if (centresStandIn()) clip->alignPivot();
    const auto layer = make<LayerViewer>(std::string(isOneShot() ? LocationLayer::AIR : LocationLayer::OBJECTS));
    layer->add(DescriptionType::CLIP, clip);
    return {layer};
}

void LayeredAnimationComponent::showLayers(const LayerSet& layers) {
    for (const Ref<LayerViewer>& layer : layers) {
        // A pooled layer may still carry the alpha of its last use.
        layer->setAlpha(alpha());
        layer->customProperties()["locationObject"] = &locationObject();
        locationObject().layerProvider().getLayer(layer->layerName()).insert(layer);
        juggler().add(layer);
    }
}

void LayeredAnimationComponent::returnLayers(std::string_view source, LayerSet& layers) {
    for (const Ref<LayerViewer>& layer : layers) {
        juggler().remove(layer);
        layer->cutFromParent();
    }
    // The layers are off the clock and off the screen before the pool gets them, and the exchange
    // leaves the caller's set empty, so this component no longer drives a layer that another
    // object may take.
    layerFactory().toPool(source, std::exchange(layers, {}));
}

void LayeredAnimationComponent::deinitialize() {
    locationObject().removeEventListener(LocationObjectEvent::MOVE, {this, &LayeredAnimationComponent::onMove});
    returnLayers(key_, layers_);
}

LayerViewer* LayeredAnimationComponent::getLayer(std::string_view name, std::string_view id) const {
    for (const Ref<LayerViewer>& layer : layers_)
        if (layer->layerName() == name && (id.empty() || layer->id() == id)) return layer.get();
    return nullptr;
}

void LayeredAnimationComponent::onMove() {
    const LocationObject& object = locationObject();
    for (const Ref<LayerViewer>& layer : layers_) {
        if (layer->isFlag(AnimationFlag::NOT_MOVE)) continue;
        // The object's height goes to setZ() and not into y, so the layer is still sorted by its
        // place on the ground.
        layer->setPosition(object.x(), object.y());
        layer->setZ(object.z());
    }
}

void LayeredAnimationComponent::setAlpha(double alpha) {
    AnimationComponent::setAlpha(alpha);
    for (const Ref<LayerViewer>& layer : layers_)
        layer->setAlpha(alpha);
}

void LayeredAnimationComponent::play() {
    for (const Ref<LayerViewer>& layer : layers_)
        layer->play();
}

void LayeredAnimationComponent::pause() {
    for (const Ref<LayerViewer>& layer : layers_)
        layer->pause();
}

void LayeredAnimationComponent::stopLayers() {
    for (const Ref<LayerViewer>& layer : layers_)
        layer->stop();
}

void DefaultAnimationComponent::describe(Describe<DefaultAnimationComponent>& type) {
    type.base<LayeredAnimationComponent>();
}

void DefaultAnimationComponent::initializeLayers() {
    LayeredAnimationComponent::initializeLayers();
    // A layer's "complete" stems from its state clips; plain frame clips do not raise it.
    for (const Ref<LayerViewer>& layer : layers())
        layer->addEventListener(stage::Event::COMPLETE, {this, &DefaultAnimationComponent::onLayerComplete});
}

void DefaultAnimationComponent::deinitialize() {
    // Must come before the base call, which empties the set: the layers would otherwise go to the
    // pool still bound to this component.
    for (const Ref<LayerViewer>& layer : layers())
        layer->removeEventListener(stage::Event::COMPLETE, {this, &DefaultAnimationComponent::onLayerComplete});
    LayeredAnimationComponent::deinitialize();
}

void DefaultAnimationComponent::setState(std::string_view newState, bool startOver, double timeScale) {
    // A repeated state returns before the new timeScale is passed on, so a change of pace alone
    // has to go through setTimeScale().
    if (newState == state()) return;
    AnimationComponent::setState(newState, startOver, timeScale);
    updateState(startOver);
}

void DefaultAnimationComponent::updateState(bool startOver) {
    for (const Ref<LayerViewer>& layer : layers())
        layer->setState(state(), startOver);
    setTimeScale(timeScale());
}

void DefaultAnimationComponent::onLayerComplete() {
    dispatchEventWith(Event::COMPLETE);
}

void DefaultEffectComponent::describe(Describe<DefaultEffectComponent>& type) {
    type.base<LayeredAnimationComponent>();
}

void DefaultEffectComponent::initializeLayers() {
    LayeredAnimationComponent::initializeLayers();
    for (const Ref<LayerViewer>& layer : layers()) {
        listenClipComplete(*layer);
        // Clears the particles left from the last use, which play() alone would not do. The
        // listeners are already in place when the clips start.
        layer->stop();
        layer->play();
    }
}

void DefaultEffectComponent::listenClipComplete(LayerViewer& layer) {
    for (FrameClip* clip : layer.clips())
        clip->addEventListener(stage::Event::COMPLETE, {this, &DefaultEffectComponent::onStateComplete});
}

void DefaultEffectComponent::deinitialize() {
    for (const Ref<LayerViewer>& layer : layers())
        for (FrameClip* clip : layer->clips())
            clip->removeEventListener(stage::Event::COMPLETE, {this, &DefaultEffectComponent::onStateComplete});
    LayeredAnimationComponent::deinitialize();
}

// An effect of three clips dispatches three times, once as each ends.
void DefaultEffectComponent::onStateComplete() {
    dispatchEventWith(Event::COMPLETE);
}

}
