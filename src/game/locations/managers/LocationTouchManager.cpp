/*
 * Turns touch events dispatched on the layers into selecting, unselecting and dragging buildings.
 * For each of the began, moved and ended phases, the manager takes the first touch in that phase,
 * finds the topmost building under it and passes the result to the handler of that phase. The
 * handlers share the touched building, the touch id and the grab point, which last from the
 * beginning of a touch to its end. Touches and results come from pools, so each one taken with
 * create() has to be given back with dispose().
 */
#include "game/locations/managers/LocationTouchManager.h"

#include "common/system/Factory.h"
#include "game/locations/Location.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/managers/LocationSelectManager.h"
#include "game/locations/mediators/LocationActors.h"
#include "game/locations/support/LocationConverter.h"
#include "stage/display/DisplayObject.h"

namespace game::locations {

// Phases are compared by address, so these shared constants are what a touch's phase must point
// to.
const LocationTouchPhaseEnum LocationTouchPhaseEnum::BEGAN("began"), LocationTouchPhaseEnum::ENDED("ended"),
    LocationTouchPhaseEnum::HOVER("hover"), LocationTouchPhaseEnum::MOVED("moved"),
    LocationTouchPhaseEnum::STATIONARY("stationary");

void LocationTouchPhaseEnum::describe(Describe<LocationTouchPhaseEnum>& type) {
    type.base<Enum>()
        .constant("BEGAN", BEGAN)
        .constant("ENDED", ENDED)
        .constant("HOVER", HOVER)
        .constant("MOVED", MOVED)
        .constant("STATIONARY", STATIONARY);
}

const LocationTouchPhaseEnum& LocationTouchPhaseEnum::of(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return BEGAN;
    case TouchPhase::Moved: return MOVED;
    case TouchPhase::Stationary: return STATIONARY;
    case TouchPhase::Ended: return ENDED;
    case TouchPhase::Hover: break;
    }
    // Hover leaves the switch and is returned here, which also covers a value that no case names.
    return HOVER;
}

void LocationTouch::describe(Describe<LocationTouch>& type) {
    type.base<>().constructor<>();
}

common::system::Factory& LocationTouch::factory() {
    // One pool serves the whole program and is made on first use.
    static const auto touches = make<common::system::Factory>();
    return *touches;
}

Ref<LocationTouch> LocationTouch::create() {
    const Ref<LocationTouch> touch = factory().getInstance<LocationTouch>();
    // Marks the instance as taken, which is what allows dispose() to return it once.
    touch->live_ = true;
    return touch;
}

void LocationTouch::copyFrom(const Touch& touch, const DisplayObject& content) {
    phase = &LocationTouchPhaseEnum::of(touch.phase());
    id = touch.id();
    globalX = touch.position().x;
    globalY = touch.position().y;
    // Both positions go through the same conversion, so the movement comes out in the content's
    // own units. If the content is shown at twice its size, a move of 10 on the stage gives a move
    // of 5 here.
    const Point here = content.globalToLocal(touch.position()),
                before = content.globalToLocal(touch.previousPosition());
    x = here.x;
    y = here.y;
    moveX = here.x - before.x;
    moveY = here.y - before.y;
    previousX = before.x;
    previousY = before.y;
}

void LocationTouch::dispose() {
    // A second dispose() does nothing. Without this guard the same instance could enter the pool
    // twice and be handed to two takers at once.
    if (!std::exchange(live_, false)) return;
    id = 0;
    globalX = globalY = x = y = moveX = moveY = previousX = previousY = NaN;
    phase = nullptr;
    // The return comes last, when the fields are already emptied, so the next taker finds no
    // values of this use.
    factory().returnInstance(Ref<LocationTouch>(this));
}

std::string LocationTouch::toString() const {
    return formatString("[LocationTouch:{id:{0}, globalX:{1}, globalY:{2}, x:{3}, y:{4}, phase:{5}, moveX:{6}, "
                        "moveY:{7}}]",
                        id, globalX, globalY, x, y, phase ? phase->toString() : "null", moveX, moveY);
}

void LocationTouchResult::describe(Describe<LocationTouchResult>& type) {
    type.base<>().constructor<>();
}

common::system::Factory& LocationTouchResult::factory() {
    static const auto results = make<common::system::Factory>();
    return *results;
}

Ref<LocationTouchResult> LocationTouchResult::create(LocationObject* target, Point localPosition, Point globalPosition,
                                                     Point globalPixel) {
    const Ref<LocationTouchResult> result = factory().getInstance<LocationTouchResult>();
    result->live_ = true;
    result->target = target;
    result->localPosition = localPosition;
    result->globalPosition = globalPosition;
    result->globalPixel = globalPixel;
    return result;
}

void LocationTouchResult::dispose() {
    // The flag is cleared and tested in one step, as for the touches, so a result goes back once
    // for each taking.
    if (!std::exchange(live_, false)) return;
    target.reset();
    localPosition = globalPosition = globalPixel = {};
    touchId = -1;
    touchPhase = nullptr;
    factory().returnInstance(Ref<LocationTouchResult>(this));
}

const LocationTouch* LocationTouchEvent::getTouch(const LocationTouchPhaseEnum* phase) const {
    // Empty entries are skipped, and a null phase accepts the first touch there is.
    for (const Ref<LocationTouch>& touch : touches)
        if (touch && (!phase || touch->phase == phase)) return touch.get();
    return nullptr;
}

void LocationTouchManager::describe(Describe<LocationTouchManager>& type) {
    type.base<LocationManager>()
        .inject("layers", &LocationTouchManager::layers_)
        .inject("selection", &LocationTouchManager::selection_)
        .inject("dragManager", &LocationTouchManager::dragManager_);
}

void LocationTouchManager::initialize() {
    listen(*layers_, LocationTouchEvent::TOUCH, {this, &LocationTouchManager::onTouch});
}

void LocationTouchManager::deinitialize() {
    candidates_.clear();
    touched_.reset();
    touchId_ = -1;
    grab_ = {};
}

void LocationTouchManager::onTouch(const LocationTouchEvent& event) {
    // The top layer's buildings are appended after the ordinary ones. Since hit() walks the list
    // from its end, they are tried first.
    candidates_ = layers_->building;
    if (!layers_->buildingTop.empty())
        candidates_.insert(candidates_.end(), layers_->buildingTop.begin(), layers_->buildingTop.end());

    using Phase = LocationTouchPhaseEnum;
    using Handler = void (LocationTouchManager::*)(const LocationTouchResult&);
    // The phases are handled in this order whatever the order of the touches, so if one event
    // holds both a beginning and an end, the building is noted before it is released.
    for (const auto& [phase, handle] : {std::pair<const Phase*, Handler>{&Phase::BEGAN, &LocationTouchManager::onBegan},
                                        {&Phase::MOVED, &LocationTouchManager::onMoved},
                                        {&Phase::ENDED, &LocationTouchManager::onEnded}})
        if (const LocationTouch* touch = event.getTouch(phase)) {
            // The result returns to the pool right after its handler, so a handler must copy what
            // it wants to keep and not hold on to the result.
            const Ref<LocationTouchResult> result = hit(*touch);
            (this->*handle)(*result);
            result->dispose();
        }
}

/// A building is hit over its square, which is measured from its corner.
Ref<LocationTouchResult> LocationTouchManager::hit(const LocationTouch& touch) {
    const ILocationConverter& converter = location().converter();
    // The touch is turned from the content's pixels into board cells once, and each candidate is
    // then tested against that position.
    const Point pixel{touch.x, touch.y}, position = converter.globalToPosition(pixel, false);
    LocationBuilding* target = nullptr;
    for (auto next = candidates_.rbegin(); next != candidates_.rend() && !target; ++next)
        if (LocationBuilding* building = next->get())
            if (building->hitTest(position - converter.positionToGeodata(building->positionFloat(), building->size())))
                target = building;
    // Without a target the local position is zero. With one at (4, 6) and a touch at (5.5, 7), it
    // is (1.5, 1).
    const Ref<LocationTouchResult> result =
        LocationTouchResult::create(target, target ? position - target->position() : Point{}, position, pixel);
    result->touchId = touch.id;
    result->touchPhase = touch.phase;
    return result;
}

void LocationTouchManager::onBegan(const LocationTouchResult& result) {
    if (auto* building = as<LocationBuilding>(result.target.get()); building && building != touched_.get())
        touched_ = building;
    if (!touched_) return;
    touchId_ = result.touchId;
    // Kept from the start of the touch and passed with each drag() call, so the grab point stays
    // the same however far the finger moves.
    grab_ = result.localPosition;
}

void LocationTouchManager::onMoved(const LocationTouchResult& result) {
    // A building has to be selected before it can be dragged, so moving a finger that pressed an
    // unselected one does nothing here. Moves of another touch id are ignored.
    if (touched_ && selection_->isSelected(*touched_) && result.touchId == touchId_)
        dragManager_->drag({touched_.get()}, grab_, result.globalPosition, result.globalPixel);
}

void LocationTouchManager::onEnded(const LocationTouchResult& result) {
    LocationBuilding* building = touched_.get();
    // Held means that the touch now ending is the one that was recorded for the building.
    const bool held = building && result.touchId == touchId_;
    LocationDragManager& drags = *dragManager_;
    // A touch that ends with no building recorded still finishes a drag that is under way.
    if (!building && drags.isDragNow()) drags.stopDrag();
    // Over a place that is taken, it stays in the air.
    if (held && drags.isDrag(*building) && drags.isStopDragAvailable()) drags.stopDrag();
    // A building that is not in the air is toggled by the tap. This is tested after the drop
    // above, so a building just set down is unselected here if isDrag() no longer reports it. One
    // still in the air skips the toggle and stays selected.
    if (held && !drags.isDrag(*building)) {
        if (selection_->isSelected(*building)) {
            selection_->unselect();
        } else {
            // Any drag that is still going ends before the selection moves to another building.
            drags.stopDrag();
            selection_->select(*building);
        }
    } else if (!building && !drags.isDragNow()) {
        drags.stopDrag();
        selection_->unselect();
    }
    // Cleared at every end, so a later move without a new beginning finds nothing to drag.
    touched_.reset();
    touchId_ = -1;
}

}
