#pragma once

#include <string_view>

namespace game::view {

/// The pages of the main screen, from the left.
struct MainScreenId {
    static constexpr std::string_view SHOP = "shop", DECK = "deck", BATTLE = "battle", CLAN = "clan", TV = "tv";
};

}
