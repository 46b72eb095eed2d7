/*
 * Carries a group of buildings over the board as one rigid block. A drag begins by lifting the
 * targets out of the occupancy grid, goes on by shifting them all by the same whole cells, and
 * ends by entering them in the grid again, at the new place or at the old one. Start positions are
 * kept by building address from lift to drop, and both the way back and the announced events rely
 * on them, so they are cleared last.
 */
#include "game/locations/managers/LocationDragManager.h"

#include "game/locations/components/Overlays.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/records/Record.h"
#include "game/utils/Math2.h"

namespace game::locations {

namespace {

using PointTraits = common::system::reflection::ValueTraits<Point>;

}

auto BuildingDragEvent::initializeEvent(Arguments args) -> Event& {
    Point* const points[] = {&startDragPosition, &previousDragPosition, &currentDragPosition};
    // All three points are written on each call; those without an argument become the default
    // point, so no value from an earlier use remains.
    for (std::size_t index = 0; index < std::size(points); ++index)
        *points[index] = index < args.size() ? PointTraits::fromValue(args[index]) : Point{};
    return *this;
}

void LocationDragManager::describe(Describe<LocationDragManager>& type) {
    type.base<LocationManager>().inject("geodata", &LocationDragManager::geodata_);
}

void LocationDragManager::initialize() {
    listen(locationManagers().buildings(), BuildingEvent::REMOVE, {this, &LocationDragManager::onRemove});
    listen(locationManagers().buildings(), BuildingEvent::REMOVE_ALL, {this, &LocationDragManager::forget});
}

void LocationDragManager::onRemove(const BuildingEvent& event) {
    const LocationBuilding* fallen = event.building();
    if (!fallen || !isDrag(*fallen)) return;
    // The list and both maps are keyed by address, so an entry left behind would be taken for
    // whichever building next has that object. No stop event is sent, even if this was the last
    // target.
    std::erase(targets_, fallen);
    startPositions_.erase(fallen);
    previousPositions_.erase(fallen);
}

bool LocationDragManager::isDrag(const LocationBuilding& building) const {
    return std::count(targets_.begin(), targets_.end(), &building) > 0;
}

bool LocationDragManager::isStopDragAvailable() const {
    return isDragNow() && std::all_of(targets_.begin(), targets_.end(), [this](const Weak<LocationBuilding>& building) {
               // The targets left the grid when lifted, so they do not block themselves. One that
               // does not fit is enough to refuse the whole group.
               return geodata_->available(building->positionFloat(), building->size());
           });
}

void LocationDragManager::drag(const Buildings& targets, Point offsetPosition, Point globalPosition, Point) {
    if (targets.empty()) return;
    // The first target alone tells whether this is the same drag. A different one puts the old
    // group down first; while the drag lasts, the list given is otherwise ignored.
    if (!isDrag(*targets.front())) stopDrag();
    if (!isDragNow()) lift(targets);
    const Point held = globalPosition - offsetPosition;
    const Point cell{roundHalfUp(held.x), roundHalfUp(held.y)};
    // An existing entry is kept, so this holds the place before the first shift, not before the
    // latest.
    for (const Weak<LocationBuilding>& building : targets_)
        previousPositions_.try_emplace(building.get(), building->position());
    if (cell == targets_.front()->position()) return;
    shiftTo(cell);
    announce(BuildingDragEvent::DRAG);
}

void LocationDragManager::lift(const Buildings& targets) {
    targets_ = targets;
    for (const Weak<LocationBuilding>& building : targets_) {
        // The start must be stored before the event goes out, since announcing looks it up.
        startPositions_[building.get()] = building->position();
        building->requireComponent<GeodataComponent>();
        geodata_->unmap(building->positionFloat(), building->size(), building->size());
    }
    announce(BuildingDragEvent::START_DRAG);
}

void LocationDragManager::shiftTo(Point cell) {
    const Point centre = targets_.front()->positionFloat();
    // One shift serves all, so fractions and spacing survive. With the first centre at (4.5, 6.5)
    // and cell (7, 6), the shift is (3, 0): the first goes to (7.5, 6.5), and a partner at (6.5,
    // 6.5) to (9.5, 6.5).
    const Point shift = cell - Point{std::floor(centre.x), std::floor(centre.y)};
    for (const Weak<LocationBuilding>& building : targets_)
        building->setPositionFloat(building->positionFloat() + shift);
}

void LocationDragManager::stopDrag() {
    if (!isDragNow()) return;
    // Because the group moved as a block, bringing the first target home brings the others home
    // too.
    if (!isStopDragAvailable()) shiftTo(startPositions_.at(targets_.front().get()));
    // The grid is filled before the event, so listeners find the buildings entered, though the
    // drag still counts as running until the end of this method.
    for (const Weak<LocationBuilding>& building : targets_)
        geodata_->map(building->positionFloat(), building->size(), building->size(), *building);
    announce(BuildingDragEvent::STOP_DRAG);
    for (const Weak<LocationBuilding>& building : targets_)
        building->removeComponents(classOf<GeodataComponent>());
    forget();
}

void LocationDragManager::forget() {
    targets_.clear();
    startPositions_.clear();
    previousPositions_.clear();
}

/// The points are the first target's: where it started, where it was at the first move, and where it is.
void LocationDragManager::announce(std::string_view key) {
    const LocationBuilding* first = targets_.front().get();
    const auto previous = previousPositions_.find(first);
    dispatchEventAs<BuildingDragEvent>(
        key, false, first,
        {PointTraits::toValue(startPositions_.at(first)),
         PointTraits::toValue(previous == previousPositions_.end() ? first->position() : previous->second),
         PointTraits::toValue(first->position())});
}

}
