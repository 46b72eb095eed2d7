#pragma once

#include "game/view/kit/Elements.h"

// For a text that stands in one row with its icon.
namespace game::view {

/// Makes the label as wide as its text. A text that is wider than `room` shrinks to that.
void hugText(TextLabel& label, double room);

/// Sets the icon and then the text in the middle of their box. Their heights stay as the layout has them.
void centreIconAndText(const SpriteBox& box, DisplayObject& icon, TextLabel& label);
/// The same in a room of that size, whatever the box's own.
void centreIconAndText(Point room, DisplayObject& icon, TextLabel& label);

}
