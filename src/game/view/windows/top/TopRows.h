#pragma once

#include "game/net/payloads/TopPayloads.h"
#include "game/view/kit/ScrollList.h"

// The rows of the leaderboards. `ownId` is the key of the row that stands out.
namespace game::view {

class UserTopPlaceholder : public ChoiceRow<int> {
public:
    using Entry = TopUser;
    using ChoiceRow::ChoiceRow;

    static LayoutReference layout() { return LayoutEmbeds::WINDOW_TOP_PLACEHOLDER; }

    void update(const TopUser& user, int ownId);
};

class ClanTopPlaceholder : public ChoiceRow<int> {
public:
    using Entry = TopClan;
    using ChoiceRow::ChoiceRow;

    static LayoutReference layout() { return LayoutEmbeds::WINDOW_TOP_CLAN_PLACEHOLDER; }

    void update(const TopClan& clan, int ownId);
};

}
