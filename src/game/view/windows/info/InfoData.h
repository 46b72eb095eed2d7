#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// Which card to describe, and at what level.
class InfoData : public WindowData {
public:
    InfoData(int cardId, int cardLevel, bool withActions)
        : id(cardId), level(cardLevel), upgradeAvailable(withActions) {}

    Ref<WindowData> copy() const override { return make<InfoData>(id, level, upgradeAvailable); }

    const int id, level;
    /// The card is the player's own: the window offers to upgrade and to use it.
    const bool upgradeAvailable;
};

}
