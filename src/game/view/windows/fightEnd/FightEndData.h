#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// The result window reads everything from the battle still loaded behind it, so it is opened with nothing.
class FightEndData : public WindowData {
public:
    Ref<WindowData> copy() const override { return make<FightEndData>(); }
};

}
