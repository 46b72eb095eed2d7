/*
 * Carries the position of a chest slot to the window that shows that chest.
 */
#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// Which chest slot to show.
class ChestBoxData : public WindowData {
public:
    explicit ChestBoxData(int index) : position(index) {}

    Ref<WindowData> copy() const override { return make<ChestBoxData>(position); }

    // Fixed when made; another slot needs another object.
    const int position;
};

}
