#pragma once

#include "game/managers/windows/WindowData.h"

namespace game::view {

/// Which clan to show, and whether the window has a back button.
class ClanInfoWindowData : public WindowData {
public:
    explicit ClanInfoWindowData(int clanId, bool withBackButton = true) : id(clanId), goBack(withBackButton) {}

    Ref<WindowData> copy() const override { return make<ClanInfoWindowData>(id, goBack); }

    const int id;
    const bool goBack;
};

}
