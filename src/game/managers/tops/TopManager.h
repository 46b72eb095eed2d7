#pragma once

#include "game/net/payloads/TopPayloads.h"

namespace game::managers {

/// Dispatched on the `TopManager`, for the list that has come; "change" for one of a kind that is not known.
struct TopEvent : EventOf<TopEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view USERS_CHANGE = "users_chage", CLAN_CHANGE = "clans_chage";
    static constexpr std::string_view LOCAL_USERS_CHANGE = "local_users_chage", LOCAL_CLAN_CHANGE = "local_clans_chage";
    static constexpr std::string_view USERS_PS_CHANGE = "user_ps_change";
};

/// The last leaderboard of each kind, none until it has come. Ask for one with `ServerRequest::top`.
class TopManager : public EventDispatcher {
public:
    using Users = std::optional<RecordList<TopUser>>;
    using Clans = std::optional<RecordList<TopClan>>;

    static void describe(Describe<TopManager>& type);

    void update(const Top& top);

    const Users& topUser() const { return users_; }
    const Users& localTopUser() const { return localUsers_; }
    const Users& topUserPreviousSeason() const { return pastUsers_; }
    const Clans& topClan() const { return clans_; }
    const Clans& localTopClan() const { return localClans_; }
    /// The server does not tell it.
    static std::string timeForEndSeason() { return "5.30"; }

private:
    /// Answers the event that announces it.
    std::string_view store(const Top& top);

    Users users_, localUsers_, pastUsers_;
    Clans clans_, localClans_;
};

}
