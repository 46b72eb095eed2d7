#pragma once

#include "common/system/Enum.h"
#include "game/locations/LocationManagers.h"
#include "stage/input/Touch.h"

namespace common::system {
class Factory;
}

namespace game::locations {

/// The phase of a board touch, by the display framework's name for it.
class LocationTouchPhaseEnum : public common::system::Enum {
public:
    static void describe(Describe<LocationTouchPhaseEnum>& type);
    static const LocationTouchPhaseEnum BEGAN, ENDED, HOVER, MOVED, STATIONARY;

    static const LocationTouchPhaseEnum& of(TouchPhase phase);

private:
    explicit LocationTouchPhaseEnum(const char* text) : Enum(text) {}
};

/// One touch as the board reads it. Take it with `create` and give it back with `dispose`.
class LocationTouch : public Object {
public:
    static void describe(Describe<LocationTouch>& type);

    static Ref<LocationTouch> create();

    /// Where the touch is, was and went since the last event, in the units of `content`.
    void copyFrom(const Touch& touch, const DisplayObject& content);
    /// Once a taking: it is emptied and goes back to the pool.
    void dispose();
    /// "[LocationTouch:{id:…, globalX:…, globalY:…, x:…, y:…, phase:…, moveX:…, moveY:…}]".
    std::string toString() const override;

    int id = 0;
    /// Of the stage.
    double globalX = NaN, globalY = NaN;
    double x = NaN, y = NaN, moveX = NaN, moveY = NaN, previousX = NaN, previousY = NaN;
    /// None once it is back in the pool.
    const LocationTouchPhaseEnum* phase = nullptr;

private:
    /// The idle touches, of this class alone.
    static common::system::Factory& factory();

    bool live_ = false;
};

/// What one touch hit. Pooled like the touches.
class LocationTouchResult : public Object {
public:
    static void describe(Describe<LocationTouchResult>& type);

    static Ref<LocationTouchResult> create(LocationObject* target, Point localPosition, Point globalPosition,
                                           Point globalPixel);
    void dispose();

    Weak<LocationObject> target;
    /// In cells: from the target, and on the board.
    Point localPosition, globalPosition;
    Point globalPixel;
    int touchId = -1;
    const LocationTouchPhaseEnum* touchPhase = nullptr;

private:
    static common::system::Factory& factory();

    bool live_ = false;
};

/// Dispatched on the layers, by a screen that lets buildings be picked. The battle screens do not.
struct LocationTouchEvent : EventOf<LocationTouchEvent> {
    using EventOf::EventOf;

    static constexpr std::string_view TOUCH = "locationTouchEvent.touch";

    /// The first in that phase, or the first of all without one; null when there is none.
    const LocationTouch* getTouch(const LocationTouchPhaseEnum* phase = nullptr) const;

    std::vector<Ref<LocationTouch>> touches;
};

/// A tap selects a building or lets go of it, and a selected one can be dragged.
class LocationTouchManager : public LocationManager {
public:
    static void describe(Describe<LocationTouchManager>& type);

private:
    void initialize() override;
    void deinitialize() override;
    void onTouch(const LocationTouchEvent& event);
    /// What the touch lies over, from the topmost candidate down.
    Ref<LocationTouchResult> hit(const LocationTouch& touch);
    void onBegan(const LocationTouchResult& result);
    void onMoved(const LocationTouchResult& result);
    void onEnded(const LocationTouchResult& result);

    Weak<LocationLayerProvider> layers_;
    Weak<ILocationSelectManager> selection_;
    Weak<LocationDragManager> dragManager_;

    /// Refilled for each touch.
    std::vector<Weak<LocationBuilding>> candidates_;
    Weak<LocationBuilding> touched_;
    int touchId_ = -1;
    /// In cells, from the touched building.
    Point grab_;
};

}
