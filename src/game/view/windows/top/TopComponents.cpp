/*
 * Drives a pair of buttons that choose between global and local, and a block that lists the best
 * players. A tap on a button marks its side as chosen and then dispatches that side's event. The
 * player block keeps its places hidden until updateFirstTree is called for the first time.
 */
#include "game/view/windows/top/TopComponents.h"

#include "game/view/kit/ViewKit.h"

namespace game::view {

namespace {

// The event is both what a tap dispatches and what showChosen compares, so each row ties one event
// to one button.
constexpr struct Side {
    std::string_view event;
    Elements::Path button;
} SIDES[] = {
    {LocalGlobalButtonComponent::GLOBAL, "globalButton"},
    {LocalGlobalButtonComponent::LOCAL, "localButton"},
};

// Builds an element's name: place 1 with "Name" gives "1PlayerName".
std::string placeText(int place, std::string_view what) {
    return std::to_string(place) + "Player" + std::string(what);
}

}

LocalGlobalButtonComponent::LocalGlobalButtonComponent(Elements box) : ui_(std::move(box)) {
    for (const Side& side : SIDES) {
        const auto choose = [this, event = side.event] {
            showChosen(event);
            dispatchEventWith(event);
        };
        ui_.button(side.button, {this, choose}, {.glow = true});
    }
}

// A name that matches neither side leaves both buttons unselected.
void LocalGlobalButtonComponent::showChosen(std::string_view chosen) const {
    for (const Side& side : SIDES) {
        ui_.at(side.button).show("select", side.event == chosen);
        ui_.at(side.button).show("back", side.event != chosen);
    }
}

void TopTreePlayersComponent::initialize() {
    ui_.bind("title", Texts::SEASON_NAME);
    ui_.bind("top3PlayersView/title", Texts::SEASON_LAST_TREE);
    ui_.bind("top3PlayersView/viewButton/title", Texts::SHOW);
    showPlaces(false);
}

void TopTreePlayersComponent::updateFirstTree(const TopManager::Users& best) {
    // The exchange returns the old flag, so only the first call has to show the places.
    if (!std::exchange(placesShown_, true)) showPlaces(true);
    const Elements view = ui_.at("top3PlayersView");
    for (int place = 1; place <= PLACES; ++place) {
        const size_t index = size_t(place - 1);
        // Places count from 1 and the list from 0. With a single user, place 2 has index 1, which
        // is past the end, so its texts are emptied and nothing of an earlier list remains. A null
        // list empties all places.
        const Ref<TopUser> user = best && index < best->size() ? (*best)[index] : nullptr;
        // The number shown is the user's own position, not the place in this list.
        view.setText(placeText(place, "Name"), user ? std::to_string(user->position) + "." + user->name : "");
        view.setText(placeText(place, "Rating"), user ? std::to_string(user->rating) : "");
    }
}

void TopTreePlayersComponent::showPlaces(bool visible) const {
    const Elements view = ui_.at("top3PlayersView");
    for (int place = 1; place <= PLACES; ++place) {
        view.show(placeText(place, "Name"), visible);
        view.show(placeText(place, "Rating"), visible);
    }
}

}
