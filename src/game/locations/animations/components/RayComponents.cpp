/*
 * Adds a ray to a tower as a second set of layers, taken from the layer factory by effect name and
 * handed back on deinitialization. The ray is hidden by alpha, not removed, so an attack just has
 * to show, stretch and turn it. Each attack also sets a countdown and joins the juggler, whose
 * ticks hide the ray again when the time is up.
 */
#include "game/locations/animations/components/RayComponents.h"

#include "game/locations/animations/LayerFactory.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void RayAnimationComponent::describe(Describe<RayAnimationComponent>& type) {
    type.base<DefaultAnimationComponent, IAnimatable>().inject("actorManager", &RayAnimationComponent::actorManager_);
}

void RayAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    rayLayers_ = layerFactory().getLayers(effect_);
    showLayers(rayLayers_);
    // Places the new layers at once, since the tower may not move again.
    onMove();
    hideRay();
}

void RayAnimationComponent::deinitialize() {
    enemyId_ = 0;
    juggler().remove(this);
    returnLayers(effect_, rayLayers_);
    DefaultAnimationComponent::deinitialize();
}

void RayAnimationComponent::onMove() {
    DefaultAnimationComponent::onMove();
    for (const Ref<LayerViewer>& layer : rayLayers_)
        layer->setPosition(locationObject().x(), locationObject().y() + offset_);
}

/// It is aimed once, at where the target stands then, and keeps that length and angle while the target moves.
void RayAnimationComponent::attack(int enemyObjectId, std::optional<Point>) {
    enemyId_ = enemyObjectId;
    // Milliseconds to seconds: 800 holds the ray for 0.8. A further attack before then starts the
    // count anew.
    timeLeft_ = cast<LocationCard>(locationObject()).cardInfo().attackSpeed / 1000.0;
    juggler().add(this);
    if (!ray()) return;
    ray()->setAlpha(1);
    const LocationCard* enemy = actorManager_->getById(enemyObjectId);
    if (!enemy) return hideRay();
    const Point reach = enemy->positionPixel() - ray()->position();
    // The width must be set while the ray lies flat, or it would measure the turned bounds. A
    // reach of (30, 40) gives a length of 50 and then an angle of about 0.93 radians.
    ray()->setRotation(0);
    ray()->setWidth(std::hypot(reach.x, reach.y));
    ray()->setRotation(std::atan2(reach.y, reach.x));
}

void RayAnimationComponent::advanceTime(double time) {
    timeLeft_ -= time;
    if (timeLeft_ > 0) return;
    hideRay();
    juggler().remove(this);
}

void RayAnimationComponent::hideRay() {
    if (ray()) ray()->setAlpha(0);
}

void TeslaAnimationComponent::describe(Describe<TeslaAnimationComponent>& type) {
    type.base<RayAnimationComponent>();
}

void InfernoAnimationComponent::describe(Describe<InfernoAnimationComponent>& type) {
    type.base<RayAnimationComponent>();
}

}
