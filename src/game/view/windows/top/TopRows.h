#pragma once

#include "game/net/payloads/TopPayloads.h"
#include "game/view/kit/ScrollList.h"

// The rows of the leaderboards. `ownId` is the key of the row that stands out; without one, no row changes its look.
namespace game::view {

class UserTopPlaceholder : public ChoiceRow<int> {
public:
    using Entry = TopUser;

    UserTopPlaceholder(Elements layout, Listener<int> onSelect);

    static LayoutReference layout() { return LayoutEmbeds::WINDOW_TOP_PLACEHOLDER; }

    /// Runs once, when the row is made.
    void initialize() { setDefault(); }
    void update(const TopUser& user, std::optional<int> ownId);
    /// Hides the three medals.
    void setDefault() const;
    Container& content() const { return view(); }
};

class ClanTopPlaceholder : public ChoiceRow<int> {
public:
    using Entry = TopClan;
    static constexpr int NAME_MAX_WIDTH = 10;

    ClanTopPlaceholder(Elements layout, Listener<int> onSelect);

    static LayoutReference layout() { return LayoutEmbeds::WINDOW_TOP_CLAN_PLACEHOLDER; }
    /// The text cut to its first `maxWidth` characters and `endText`, where it is longer; `defaultText` for none.
    static std::string trim(const std::optional<std::string>& text, int maxWidth = 0, std::string_view endText = "..",
                            std::string_view defaultText = "");

    /// Runs once, when the row is made.
    void initialize();
    void update(const TopClan& clan, std::optional<int> ownId);
    /// Hides the three medals.
    void setDefault() const;
    Container& content() const { return view(); }
};

}
