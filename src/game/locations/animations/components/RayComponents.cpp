#include "game/locations/animations/components/RayComponents.h"

#include "game/locations/animations/LayerFactory.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/records/CardRecord.h"

namespace game::locations {

namespace {

/// A `moveType`.
constexpr int FLYING = 1;

}

void RayAnimationComponent::describe(Describe<RayAnimationComponent>& type) {
    type.base<DefaultAnimationComponent, IAnimatable>().inject("actorManager", &RayAnimationComponent::actorManager_);
}

void RayAnimationComponent::initialize() {
    DefaultAnimationComponent::initialize();
    rayLayers_ = layerFactory().getLayers(effect_);
    showLayers(rayLayers_);
    onMove();
    hideRay();
}

void RayAnimationComponent::deinitialize() {
    juggler().remove(this);
    returnLayers(effect_, rayLayers_);
    DefaultAnimationComponent::deinitialize();
}

void RayAnimationComponent::onMove() {
    DefaultAnimationComponent::onMove();
    for (const Ref<LayerViewer>& layer : rayLayers_)
        layer->setPosition(locationObject().x(), locationObject().y() + offset_);
}

void RayAnimationComponent::attack(int enemyObjectId, std::optional<Point>) {
    const auto enemy = actorManager_->getById(enemyObjectId);
    if (!enemy || !ray()) return hideRay();
    // A flyer is drawn above its place on the board.
    const CardRecord& target = enemy->cardInfo();
    const Point lift{0, target.moveType == FLYING ? double(target.projectileTargetZ) : 0};
    const Point reach = enemy->positionPixel() - lift - ray()->position();
    ray()->setAlpha(1);
    ray()->setRotation(0);
    ray()->setWidth(std::hypot(reach.x, reach.y));
    ray()->setRotation(std::atan2(reach.y, reach.x));
    timeLeft_ = cast<LocationCard>(locationObject()).cardInfo().attackSpeed / 1000.0;
    juggler().add(this);
}

void RayAnimationComponent::advanceTime(double time) {
    timeLeft_ -= time;
    if (timeLeft_ <= 0) hideRay();
}

void RayAnimationComponent::hideRay() {
    juggler().remove(this);
    if (ray()) ray()->setAlpha(0);
}

void TeslaAnimationComponent::describe(Describe<TeslaAnimationComponent>& type) {
    type.base<RayAnimationComponent>();
}

void InfernoAnimationComponent::describe(Describe<InfernoAnimationComponent>& type) {
    type.base<RayAnimationComponent>();
}

}
