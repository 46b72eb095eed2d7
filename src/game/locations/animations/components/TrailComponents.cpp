/*
 * Leaves a trail behind a shot by moving particle emitters, not the layers they sit in.
 * Initialization looks for one emitter in the upper layer and one in the shadow layer, flags their
 * layers to stay put, and restarts both. Each move then passes the shot's position to them, and
 * deinitialization undoes the flags and empties the emitters. Two kinds of particle system are
 * handled alike by the helpers at the top, which ignore an object of neither kind, so a trail may
 * lack either emitter.
 */
#include "game/locations/animations/components/TrailComponents.h"

#include "extensions/particles/SParticleSystem.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "stage/particles/ImageParticles.h"

namespace game::locations {

namespace {

using ::extensions::particles::SParticleSystem;

// The coordinates are in the space of the emitter's layer, which match the shot's because that
// layer rests at the origin.
void moveEmitter(DisplayObject* system, double x, double y) {
    if (auto* project = as<SParticleSystem>(system)) {
        project->move(x, y);
    } else if (auto* simple = as<stage::ImageParticles>(system)) {
        simple->setEmitterX(x);
        simple->setEmitterY(y);
    }
}

/// Without the particles of a former use, and emitting; or, with `emitting` false, stopped and emptied.
void restartEmitter(DisplayObject* system, bool emitting) {
    if (auto* project = as<SParticleSystem>(system)) {
        project->stop(true);
        if (emitting) project->start();
    } else if (auto* simple = as<stage::ImageParticles>(system)) {
        simple->stop(true);
        if (emitting) simple->start();
    }
}

}

void TrailAnimationComponent::describe(Describe<TrailAnimationComponent>& type) {
    type.base<LayeredAnimationComponent>();
}

void TrailAnimationComponent::initialize() {
    LayeredAnimationComponent::initialize();
    upper_ = pinEmitters(upperLayer_);
    shadow_ = pinEmitters(LocationLayer::SHADOW);
    restartEmitter(upper_, true);
    restartEmitter(shadow_, true);
}

/// Flags each layer of that name that holds the trail's particles; the last of them is the one that is moved.
DisplayObject* TrailAnimationComponent::pinEmitters(std::string_view layerName) {
    DisplayObject* found = nullptr;
    for (const Ref<LayerViewer>& layer : layers()) {
        DisplayObject* system = layer->layerName() == layerName ? layer->getElement(particleName_) : nullptr;
        // An element that bears the name but is no particle system does not count, and its layer
        // goes on following the shot.
        if (!as<stage::ImageParticles>(system) && !as<SParticleSystem>(system)) continue;
        layer->setFlag(AnimationFlag::NOT_MOVE);
        found = system;
    }
    return found;
}

void TrailAnimationComponent::deinitialize() {
    // Done while the layers are still at hand, so that none keeps the flag into a later use.
    for (const Ref<LayerViewer>& layer : layers())
        layer->removeFlag(FLAG_NOT_MOVE);
    restartEmitter(upper_, false);
    restartEmitter(shadow_, false);
    // The layers own the emitters, so these pointers must not outlast this use.
    upper_ = shadow_ = nullptr;
    LayeredAnimationComponent::deinitialize();
}

void TrailAnimationComponent::onMove() {
    LayeredAnimationComponent::onMove();
    const LocationObject& shot = locationObject();
    // Height lifts the trail on the screen but not its shadow: at y 200 and z 50 the emitters go
    // to 150 and 200.
    moveEmitter(upper_, shot.x(), shot.y() - shot.z());
    moveEmitter(shadow_, shot.x(), shot.y());
}

void RocketAnimationComponent::describe(Describe<RocketAnimationComponent>& type) {
    type.base<TrailAnimationComponent>();
}

RocketAnimationComponent::RocketAnimationComponent() : TrailAnimationComponent(SPELL_ROCKET, LocationLayer::AIR) {}

void DragonBulletAnimationComponent::describe(Describe<DragonBulletAnimationComponent>& type) {
    type.base<TrailAnimationComponent>();
}

DragonBulletAnimationComponent::DragonBulletAnimationComponent()
    : TrailAnimationComponent(DRAGON_BULLET, LocationLayer::OBJECTS) {}

void DragonBulletAnimationComponent::onMove() {
    TrailAnimationComponent::onMove();
    // A pinned layer's own position says nothing of where the shot is, so it is given the shot's
    // ground y, without the height, to be sorted by.
    for (const Ref<LayerViewer>& layer : layers())
        if (layer->isFlag(AnimationFlag::NOT_MOVE)) layer->setCustomY(locationObject().y());
}

void SednaBulletAnimationComponent::describe(Describe<SednaBulletAnimationComponent>& type) {
    type.base<TrailAnimationComponent>();
}

SednaBulletAnimationComponent::SednaBulletAnimationComponent()
    : TrailAnimationComponent(SEDNA_BULLET, LocationLayer::OBJECTS) {}

void FireBallAnimationComponent::describe(Describe<FireBallAnimationComponent>& type) {
    type.base<TrailAnimationComponent>();
}

FireBallAnimationComponent::FireBallAnimationComponent()
    : TrailAnimationComponent(SPELL_FIRE_BALL, LocationLayer::AIR) {}

}
