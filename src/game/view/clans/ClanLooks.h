#pragma once

#include "game/view/kit/Elements.h"

// What the lists of clans, of members and of the best players show alike.
namespace game::view {

inline constexpr std::string_view DEFAULT_EMBLEM = "icon_clan_gerb", DEFAULT_REGION = "world";
/// The size of a full clan, where the server's limit is not asked for.
inline constexpr int CLAN_CAPACITY = 50;

/// The default one for a name without a picture, so that a refilled row never keeps the emblem of the clan it showed
/// before.
void showEmblem(const Elements& ui, Elements::Path path, std::string_view icon);
/// "37/50".
std::string outOf(int count, int limit);

/// A medal for the first three and a number for the rest, or for every row with `numberEverywhere`, on a board that
/// stands out when the row is the player's own. Without a word on whose it is, the board stays as it was.
void showPlace(const Elements& row, int position, std::optional<bool> isOwn, bool numberEverywhere = false);
/// An arrow with the amount, or a dash.
void showRatingChange(const Elements& row, int change);

}
