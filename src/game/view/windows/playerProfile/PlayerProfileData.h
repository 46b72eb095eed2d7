#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// Whose profile to show. Without it the window shows the player's own.
class PlayerProfileData : public WindowData {
public:
    explicit PlayerProfileData(int shownUserId) : userId(shownUserId) {}

    Ref<WindowData> copy() const override { return make<PlayerProfileData>(userId); }

    const int userId;
};

}
