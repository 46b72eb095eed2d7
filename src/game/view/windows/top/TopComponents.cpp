#include "game/view/windows/top/TopComponents.h"

#include "game/view/kit/ViewKit.h"

namespace game::view {

namespace {

constexpr struct Side {
    std::string_view event;
    Elements::Path button;
    Texts::Key caption;
} SIDES[] = {
    {LocalGlobalButtonComponent::GLOBAL, "globalButton", Texts::GLOBAL},
    {LocalGlobalButtonComponent::LOCAL, "localButton", Texts::LOCAL},
};

constexpr size_t PODIUM_PLACES = 3;

}

LocalGlobalButtonComponent::LocalGlobalButtonComponent(Elements box) : ui_(std::move(box)) {
    for (const Side& side : SIDES) {
        const auto choose = [this, event = side.event] {
            showChosen(event);
            dispatchEventWith(event);
        };
        ui_.at(side.button).bind("title", side.caption);
        ui_.button(side.button, {this, choose}, {.sound = Sounds::SOUND_SELECT_ITEM});
    }
}

void LocalGlobalButtonComponent::showChosen(std::string_view chosen) const {
    for (const Side& side : SIDES) {
        ui_.at(side.button).show("select", side.event == chosen);
        ui_.at(side.button).show("back", side.event != chosen);
    }
}

TopTreePlayersComponent::TopTreePlayersComponent(const Elements& panel, const Listener<>& onViewButton)
    : ui_(panel.at("top3PlayersView")) {
    panel.bind("title", Texts::SEASON_NAME);
    ui_.bind("title", Texts::SEASON_LAST_TREE);
    ui_.bind("viewButton/title", Texts::SHOW);
    ui_.button("viewButton", onViewButton);
}

void TopTreePlayersComponent::updateFirstTree(const TopManager::Users& best) const {
    for (size_t i = 0; i < PODIUM_PLACES; ++i) {
        const Ref<TopUser> user = best && i < best->size() ? (*best)[i] : nullptr;
        const std::string place = std::to_string(i + 1);
        ui_.setText(place + "PlayerName", user ? std::to_string(user->position) + "." + user->name : "");
        ui_.setText(place + "PlayerRating", user ? std::to_string(user->rating) : "");
    }
}

}
