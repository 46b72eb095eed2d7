/*
 * Gives components typed access to the object that they are part of, and lets a display follow
 * that object. follow() shows the display, then moves it at each MOVE event of the object.
 */
#include "game/locations/components/LocationObjectComponent.h"

#include "game/locations/mediators/LocationCard.h"
#include "stage/display/Container.h"

namespace game::locations {

void LocationObjectComponent::describe(Describe<LocationObjectComponent>& type) {
    type.base<BattleComponent>();
}

LocationObject& LocationObjectComponent::locationObject() const {
    if (!parent()) failEmptyReference();
    return cast<LocationObject>(*parent());
}

LocationCard& LocationObjectComponent::locationCard() const {
    return cast<LocationCard>(locationObject());
}

void LocationObjectComponent::follow(const Ref<DisplayObject>& display, Container& layer, Point offset) {
    leader_ = locationObject();
    follower_ = display;
    offset_ = offset;
    show(display, layer);
    listen(*leader_, LocationObjectEvent::MOVE, {this, &LocationObjectComponent::placeFollower});
    // The event reports later moves only, so the first placing is done by hand.
    placeFollower();
}

void LocationObjectComponent::placeFollower() {
    // The display is held weakly here; once it has gone, a move has nothing to place.
    if (follower_) follower_->setPosition(leader_->positionPixel() + offset_);
}

}
