#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ClanPayloads.h"

namespace game::net {
struct AdvancedSearchData;
}

namespace game::managers {

class ILocalizeBinder;

/// Dispatched on the `ClanManager`. Only `INVITATIONS_ADD` has data: the invitation.
struct ClanEvent : EventOf<ClanEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view CHANGE_USER_CLAN_INFO = "changeUserClanInfo";
    /// Every list but the first after a login, and that first one.
    static constexpr std::string_view CHANGE_CLANS_LIST_SEARCH = "changeClansListSearch";
    static constexpr std::string_view CHANGE_CLANS_LIST = "changeClansList";
    static constexpr std::string_view INITIALIZE = "initialize", CLAN_INFO = "clanInfo", CLAN_RATING = "clanRating";
    static constexpr std::string_view INVITATIONS_CHANGE = "invitationsChange", INVITATIONS_ADD = "invitationsAdd";
};

/// The clans as the server last described them. It only reads: the views send the requests that change a clan
/// themselves, and the outcome arrives here.
class ClanManager : public EventDispatcher {
public:
    static void describe(Describe<ClanManager>& type);

    /// The most that a clan can require of its members.
    static double maxRating();
    /// Announces `INITIALIZE`, and asks for the best clans.
    void initializeComandHendler();
    /// The best clans, until a search replaces them.
    const RecordList<ClansListItem>& clansList() const { return list_; }
    void setClansList(const RecordList<ClansListItem>& items);

    // The player's own clan.
    void setUserClanInfo(UserClanInfo& value);
    void setUserClanIcon(const std::string& value);
    void setClanRating(const ClanRating& ratingInfo);
    /// 0 for a clan whose rating the server has not pushed.
    int getClanRating(int clanId) const { return valueAt(ratings_, clanId); }
    bool inClan() const { return own_ && own_->id > 0; }
    /// Empty until the server has spoken.
    const Ref<UserClanInfo>& userClanInfo() const { return own_; }

    void setClanInfo(ClanInfo& value);
    void updateLastClanInfo();
    /// When that clan's latest invitation arrived, by the `TimerManager`'s clock. Its `time` is its age at that moment.
    double getAddedTimeForInvite(int clanId) const { return valueAt(invitedAt_, clanId); }
    std::string localizeClanType(int clanType) const;
    /// The clan that was asked for last, with `ServerRequest::clanInfo`.
    const Ref<ClanInfo>& clanInfo() const { return shown_; }

    void setClanInvitation(ClanInvitation& value);
    void setClanInvitations(const ClanInvitations& value);
    /// Each has its sender, and he has his clan.
    const RecordList<ClanInvitation>& invitationsCollection() const { return invitations_; }
    /// For one that the player has answered. It is not announced.
    void removeInvitation(const ClanInvitation& value);
    void setClanRemoveInvitations(const ClanRemoveInvitations& value);

    // Other players' requests to join, which the client neither shows nor answers: they are taken and let go.
    void setClanRequest(const ClanRequest&) {}
    void setClanRequests(const ClanRequests&) {}
    void setClanRemoveRequest(const ClanRemoveRequest&) {}

    /// Seconds, which grow with the clock.
    double timeFromJoinClan() const;
    void setTimeFromJoinClan(double seconds);
    void clansSearch(std::string_view inputString, const std::optional<AdvancedSearchData>& advanced);

    // The regions. A key or name that none has is answered with itself.
    void parse(const RecordList<ClanLocation>& locations) { locations_ = locations; }
    /// None before the initialization data.
    const std::optional<RecordList<ClanLocation>>& locations() const { return locations_; }
    std::string getLocationKey(const std::string& name) const;
    /// A text key.
    std::string getLocationName(const std::string& key) const;
    /// The emblem of that name, or the one for clans without.
    Ref<Texture> getClanGerb(std::string_view key) const;

    /// As of the last time that the own clan was described in full.
    int onlineCount() const { return inClan() ? valueAt(onlineCounts_, own_->id) : 0; }
    int maxClanMembers() const;

private:
    bool addInvitation(ClanInvitation& invitation);
    void announce(std::string_view event, const Value& data = {});

    Weak<ServerRequest> request_;
    Weak<TimerManager> timer_;
    Weak<IAssetProvider> assets_;
    Weak<ILocalizeBinder> localize_;
    Weak<DesignationRecordMap> designations_;

    Ref<UserClanInfo> own_;
    double joinedAt_ = 0;
    Ref<ClanInfo> shown_;
    RecordList<ClansListItem> list_;
    bool awaitsFirstList_ = false;
    RecordList<ClanInvitation> invitations_;
    std::optional<RecordList<ClanLocation>> locations_;
    // By clan id.
    std::map<int, int> ratings_, onlineCounts_;
    std::map<int, double> invitedAt_;
};

}
