/*
 * Binds a label to the translated arena word through a formatter that appends the captured level.
 */
#pragma once

#include "game/Texts.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// "Arena 3".
inline void bindArenaNumber(const Elements& ui, Elements::Path path, int level) {
    ui.bindAs(path, Texts::ARENA, [level](const std::string& arena) { return arena + " " + std::to_string(level); });
}

}
