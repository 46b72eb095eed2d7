/*
 * Carries the id of the chest that the shop's chest window should show.
 */
#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

class ShopChestData : public WindowData {
public:
    explicit ShopChestData(int chestId) : id(chestId) {}

    Ref<WindowData> copy() const override { return make<ShopChestData>(id); }

    const int id;
};

}
