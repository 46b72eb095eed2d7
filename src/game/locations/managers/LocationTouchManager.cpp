#include "game/locations/managers/LocationTouchManager.h"

#include "game/locations/Location.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/managers/LocationSelectManager.h"
#include "game/locations/mediators/LocationActors.h"
#include "game/locations/support/LocationConverter.h"

namespace game::locations {

const LocationTouch* LocationTouchEvent::getTouch(TouchPhase phase) const {
    for (const LocationTouch& touch : touches)
        if (touch.phase == phase) return &touch;
    return nullptr;
}

void LocationTouchManager::describe(Describe<LocationTouchManager>& type) {
    type.base<LocationManager>()
        .inject("layers", &LocationTouchManager::layers_)
        .inject("selection", &LocationTouchManager::selection_)
        .inject("dragManager", &LocationTouchManager::dragManager_);
}

void LocationTouchManager::initialize() {
    touched_.reset();
    listen(*layers_, LocationTouchEvent::TOUCH, {this, &LocationTouchManager::onTouch});
}

void LocationTouchManager::onTouch(const LocationTouchEvent& event) {
    const ILocationConverter& converter = location().converter();
    if (touched_ && touched_->disposed()) touched_.reset();
    if (const LocationTouch* touch = event.getTouch(TouchPhase::Began))
        onBegan(touch->id, converter.globalToPosition(touch->pixel, false));
    if (const LocationTouch* touch = event.getTouch(TouchPhase::Moved))
        if (touched_ && touch->id == touchId_ && selection_->isSelected(*touched_))
            dragManager_->drag({touched_.get()}, grab_, converter.globalToPosition(touch->pixel, false));
    if (const LocationTouch* touch = event.getTouch(TouchPhase::Ended)) onEnded(touch->id);
}

LocationBuilding* LocationTouchManager::buildingAt(Point position) const {
    const ILocationConverter& converter = location().converter();
    for (const auto* candidates : {&layers_->buildingTop, &layers_->building})
        for (auto next = candidates->rbegin(); next != candidates->rend(); ++next)
            if (LocationBuilding* building = next->get(); building && !building->disposed())
                if (building->hitTest(position -
                                      converter.positionToGeodata(building->positionFloat(), building->size())))
                    return building;
    return nullptr;
}

void LocationTouchManager::onBegan(int touchId, Point position) {
    if (LocationBuilding* building = buildingAt(position)) touched_ = building;
    if (!touched_) return;
    touchId_ = touchId;
    grab_ = position - touched_->position();
}

void LocationTouchManager::onEnded(int touchId) {
    LocationBuilding* building = std::exchange(touched_, nullptr).get();
    if (building && touchId != touchId_) return;
    // Over a place that is taken, it stays in the air.
    if (building && dragManager_->isDrag(*building) && !dragManager_->isStopDragAvailable()) return;

    const bool wasSelected = building && selection_->isSelected(*building);
    if (!wasSelected || dragManager_->isDrag(*building)) dragManager_->stopDrag();
    if (building && !wasSelected)
        selection_->select(*building);
    else
        selection_->unselect();
}

}
