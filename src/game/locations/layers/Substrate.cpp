/*
 * Lays a footprint of grey diamonds under each building that is added and hides it during a drag.
 * The manager reacts to building and drag events, while the component owns the view and its
 * diamonds. The diamonds are placed relative to the view, so moving the view moves the whole
 * footprint.
 */
#include "game/locations/layers/Substrate.h"

#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/support/LocationConverter.h"

namespace game::locations {

namespace {

constexpr std::uint32_t SUBSTRATE_COLOR = 0xAAAAAA;

}

Romb::Romb(std::uint32_t color) {
    constexpr double across = LocationConstants::UNIT_WIDTH / 2, down = LocationConstants::UNIT_HEIGHT / 2;
    // The corners run from the top at the origin to the right, bottom and left, so setting a
    // position places the top corner, not the middle.
    fillPolygon({{0, 0}, {across, down}, {0, 2 * down}, {-across, down}}, color);
}

void SubstrateComponent::describe(Describe<SubstrateComponent>& type) {
    type.base<LocationObjectComponent>();
}

void SubstrateComponent::setSize(int size) {
    // The footprint comes with the card's record; one wider than the board would not stand on it.
    size = std::clamp(size, 0, int(LocationConstants::LOCATION_WIDTH));
    // Clearing first lets a second call replace the footprint instead of adding to it.
    view_->clear();
    view_->setPosition(locationObject().positionPixel());
    const ILocationConverter& converter = locationObject().converter();
    // Offsets are centred on the building: x falls in the middle of a cell and y on its edge,
    // because a Romb hangs from its top. Size 2 gives top -1 and left -0.5, so x is -0.5 or 0.5
    // and y is -1 or 0.
    const double top = -size / 2.0, left = top + 0.5;
    for (int x = 0; x < size; ++x)
        for (int y = 0; y < size; ++y)
            view_->emplace<Romb>(SUBSTRATE_COLOR).setPosition(converter.localToPixel({left + x, top + y}));
}

void SubstrateComponent::show() {
    view_->setVisible(true);
    // The building may have moved while this was hidden, so the place is read anew.
    view_->setPosition(locationObject().positionPixel());
}

void LocationSubstrateManager::describe(Describe<LocationSubstrateManager>& type) {
    type.base<LocationManager>()
        .inject("buildings", &LocationSubstrateManager::buildings_)
        .inject("dragManager", &LocationSubstrateManager::dragManager_);
}

void LocationSubstrateManager::initialize() {
    listen(*buildings_, BuildingEvent::ADD, {this, &LocationSubstrateManager::onAdd});
    listen(*buildings_, BuildingEvent::REMOVE, {this, &LocationSubstrateManager::onRemove});
    listen(*dragManager_, BuildingDragEvent::START_DRAG, {this, &LocationSubstrateManager::onDrag});
    listen(*dragManager_, BuildingDragEvent::STOP_DRAG, {this, &LocationSubstrateManager::onDrag});
}

void LocationSubstrateManager::onAdd(const BuildingEvent& event) {
    LocationBuilding& building = *event.building();
    building.addComponent<SubstrateComponent>()->setSize(building.size());
}

void LocationSubstrateManager::onRemove(const BuildingEvent& event) {
    event.building()->removeComponents(classOf<SubstrateComponent>());
}

void LocationSubstrateManager::onDrag(const Event& event) {
    // Serves both events, so targets must still list the dragged buildings when STOP_DRAG goes
    // out, or their substrates would stay hidden.
    for (const Weak<LocationBuilding>& building : dragManager_->targets())
        if (auto* substrate = building->getComponent<SubstrateComponent>())
            event.type() == BuildingDragEvent::START_DRAG ? substrate->hide() : substrate->show();
}

}
