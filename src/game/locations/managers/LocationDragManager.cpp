#include "game/locations/managers/LocationDragManager.h"

#include "game/locations/components/Overlays.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/utils/Math2.h"

namespace game::locations {

void LocationDragManager::describe(Describe<LocationDragManager>& type) {
    type.base<LocationManager>().inject("geodata", &LocationDragManager::geodata_);
}

void LocationDragManager::initialize() {
    listen(locationManagers().buildings(), BuildingEvent::REMOVE, {this, &LocationDragManager::onRemove});
}

void LocationDragManager::onRemove(const BuildingEvent& event) {
    const LocationBuilding& fallen = *event.building();
    if (!isDrag(fallen)) return;
    stopDrag();
    geodata_->unmap(fallen.positionFloat(), fallen.size(), fallen.size());
}

bool LocationDragManager::isDrag(const LocationBuilding& building) const {
    return std::count(targets_.begin(), targets_.end(), &building) > 0;
}

bool LocationDragManager::isStopDragAvailable() const {
    return isDragNow() && std::all_of(targets_.begin(), targets_.end(), [this](const LocationBuilding* building) {
               return geodata_->available(building->positionFloat(), building->size());
           });
}

void LocationDragManager::drag(const Buildings& targets, Point offsetPosition, Point globalPosition) {
    if (targets.empty()) return;
    if (!isDrag(*targets.front())) {
        stopDrag();
        lift(targets);
    }
    const Point held = globalPosition - offsetPosition;
    const Point cell{roundHalfUp(held.x), roundHalfUp(held.y)};
    if (cell == targets_.front()->position()) return;
    shiftTo(cell);
    announce(BuildingDragEvent::DRAG);
}

void LocationDragManager::lift(const Buildings& targets) {
    targets_ = targets;
    start_ = targets_.front()->position();
    for (LocationBuilding* building : targets_) {
        building->requireComponent<GeodataComponent>();
        geodata_->unmap(building->positionFloat(), building->size(), building->size());
    }
    announce(BuildingDragEvent::START_DRAG);
}

void LocationDragManager::shiftTo(Point cell) {
    const Point centre = targets_.front()->positionFloat();
    const Point shift = cell - Point{std::floor(centre.x), std::floor(centre.y)};
    for (LocationBuilding* building : targets_)
        building->setPositionFloat(building->positionFloat() + shift);
}

void LocationDragManager::stopDrag() {
    if (!isDragNow()) return;
    if (!isStopDragAvailable()) shiftTo(start_);
    for (LocationBuilding* building : targets_) {
        geodata_->map(building->positionFloat(), building->size(), building->size(), *building);
        building->removeComponents(classOf<GeodataComponent>());
    }
    announce(BuildingDragEvent::STOP_DRAG);
    targets_.clear();
}

void LocationDragManager::announce(std::string_view key) {
    BuildingDragEvent event(key, false, targets_.front());
    event.startDragPosition = event.previousDragPosition = start_;
    event.currentDragPosition = targets_.front()->position();
    dispatchEvent(event);
}

}
