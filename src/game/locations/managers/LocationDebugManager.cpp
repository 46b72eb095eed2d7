/*
 * Draws and switches the battle's debugging aids. Two of them are pictures held here, the
 * occupancy grid and the dotted unit paths, both put on the bottom layer; the others belong to the
 * battle's objects and are driven by flags in the shared configuration. Each of those switches
 * flips its flag first and then goes over the objects present, so that they meet the new value.
 * Cell positions go through the converter to become pixels before they are drawn.
 */
#include "game/locations/managers/LocationDebugManager.h"

#include "game/configurations/Configuration.h"
#include "game/locations/Location.h"
#include "game/locations/components/Health.h"
#include "game/locations/components/MoveComponent.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/logs/Logger.h"
#include "stage/display/Container.h"
#include "stage/display/Shape.h"

namespace game::locations {

using stage::Shape;

namespace {

constexpr std::uint32_t OCCUPIED_COLOR = 0x0000FF, PATH_COLOR = 0xFF0000;
constexpr double OCCUPIED_ALPHA = 0.8, PATH_ALPHA = 0.5;
constexpr double DOT_RADIUS = LocationConstants::UNIT_HEIGHT / 7;

/// Flips a switch, and gives the objects a mark or takes it away to match.
template <class Mark, class Objects>
void toggleMark(bool& shown, const Objects& objects) {
    // The flag is a reference into the configuration, so the flip outlives this call. It comes
    // before the loop because the loop reads the new value: false to true gives every listed
    // object the mark, true to false takes it away.
    shown = !shown;
    for (const auto& object : objects) {
        if (shown)
            object->template requireComponent<Mark>();
        else
            object->removeComponents(classOf<Mark>());
    }
}

}

void LocationDebugManager::describe(Describe<LocationDebugManager>& type) {
    type.base<LocationManager, IAnimatable>()
        .inject("configuration", &LocationDebugManager::configuration_)
        .inject("actorManager", &LocationDebugManager::actorManager_)
        .inject("buildingManager", &LocationDebugManager::buildingManager_)
        .inject("unitManager", &LocationDebugManager::unitManager_)
        .inject("logger", &LocationDebugManager::logger_)
        .inject("layers", &LocationDebugManager::layers_)
        .inject("converter", &LocationDebugManager::converter_)
        .inject("geodata", &LocationDebugManager::geodata_)
        .inject("bounds", &LocationDebugManager::bounds_);
}

void LocationDebugManager::deinitialize() {
    occupancy_.reset();
    paths_.clear();
}

void LocationDebugManager::toggleMapGeodata() {
    // A second call takes the picture away. The member is emptied as the shape is cut from its
    // parent, so the call after that finds null and draws the grid afresh.
    if (occupancy_) return std::exchange(occupancy_, nullptr)->cutFromParent();
    occupancy_ = make<Shape>();
    bounds_->forEachCell([this](int x, int y) {
        if (geodata_->available(centreOfCell(x, y), 1)) return;
        const Point corner = converter_->globalToPixel({double(x), double(y)});
        const Rect cell{corner.x, corner.y, LocationConstants::UNIT_WIDTH, LocationConstants::UNIT_HEIGHT};
        occupancy_->fillPolygon(Shape::rectangle(cell), OCCUPIED_COLOR, OCCUPIED_ALPHA);
    });
    show(occupancy_, layers_->bottom());
}

void LocationDebugManager::drawPath(int objectId) {
    const LocationUnit* unit = unitManager_->getById(objectId);
    if (!unit) {
        // The shapes are emptied but stay in the map and on the layer, so a later call for the
        // same id draws into the one it already has.
        for (const auto& [id, shape] : paths_)
            shape->clear();
        return logger_->warning("unit not found");
    }
    // A new id gets a null entry here. Since this is a reference into the map, the shape made
    // below is stored there, and it is put on the layer just once.
    Ref<Shape>& shape = paths_[objectId];
    if (!shape) {
        shape = make<Shape>();
        show(shape, layers_->bottom());
    }
    // Dots of an earlier call would otherwise stay under the new ones. Both parts of the path get
    // the same colour.
    shape->clear();
    for (const std::span<const PathPoint> points : {unit->move().leftPath(), unit->move().path()})
        for (const Point point : points)
            shape->fillPolygon(Shape::ellipse(converter_->globalToPixel(point), DOT_RADIUS, DOT_RADIUS), PATH_COLOR,
                               PATH_ALPHA);
}

void LocationDebugManager::toggleGeodata() {
    toggleMark<GeodataComponent>(configuration_->showBuildingGeodata, buildingManager_->collection());
}

void LocationDebugManager::toggleObjectId() {
    toggleMark<ObjectIdComponent>(configuration_->showObjectId, actorManager_->actors());
}

void LocationDebugManager::toggleRadius() {
    configuration_->showCollistionRadius = !configuration_->showCollistionRadius;
    // No component is added or removed here: actors that have a disc are asked to update, and the
    // rest are passed over.
    for (const LocationCard* actor : actorManager_->actors())
        if (auto* disc = actor->getComponent<CollisionRadiusComponent>()) disc->update();
}

void LocationDebugManager::toggleHealth() {
    configuration_->showHealth = !configuration_->showHealth;
    for (const LocationCard* actor : actorManager_->actors())
        if (auto* health = actor->getComponent<HealthComponent>()) health->update();
}

}
