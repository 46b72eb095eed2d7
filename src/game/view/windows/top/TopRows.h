#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/TopPayloads.h"
#include "game/view/kit/Elements.h"

// The rows of the leaderboards. A tap dispatches "triggered" with the id of the player or clan that the row shows.
namespace game::view {

class ViewKit;

/// One player of a leaderboard. The player's own row stands out.
class UserTopPlaceholder : public EventDispatcher {
public:
    using Entry = TopUser;

    static void describe(Describe<UserTopPlaceholder>& type);

    /// Once, after injection: builds the row, with no medal.
    void initialize();
    void update(const Ref<TopUser>& user);
    /// Hides the three medals.
    void setDefault() const;
    Container& content() const { return ui_.root(); }
    /// The entry shown last.
    const Ref<TopUser>& user() const { return user_; }

private:
    Weak<ViewKit> kit_;
    Weak<UserManager> me_;
    Elements ui_;
    Ref<TopUser> user_;
};

/// One clan of a leaderboard. Once the player's clan record has come, his clan's row stands out.
class ClanTopPlaceholder : public EventDispatcher {
public:
    using Entry = TopClan;
    static constexpr int NAME_MAX_WIDTH = 10;

    static void describe(Describe<ClanTopPlaceholder>& type);

    /// The text cut to its first `maxWidth` characters and `endText`, where it is longer; `defaultText` for none.
    static std::string trim(const std::optional<std::string>& text, int maxWidth = 0, std::string_view endText = "..",
                            std::string_view defaultText = "");

    /// Once, after injection: builds the row, with no medal.
    void initialize();
    void update(const Ref<TopClan>& clan);
    /// Hides the three medals.
    void setDefault() const;
    Container& content() const { return ui_.root(); }
    /// The entry shown last.
    const Ref<TopClan>& clan() const { return clan_; }

private:
    Weak<ViewKit> kit_;
    Weak<ClanManager> clans_;
    Elements ui_;
    Ref<TopClan> clan_;
};

}
