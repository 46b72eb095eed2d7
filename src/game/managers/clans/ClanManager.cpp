/*
 * Holds the clan data that the server sends and announces each kind of change to the views.
 * Setters store first and announce last, so a listener can read the new state from within its
 * handler. Ages received in seconds are turned into moments on the timer's clock. Invitations pass
 * one check on the way in, which the later lookups by clan rely on.
 */
#include "game/managers/clans/ClanManager.h"

#include "game/Texts.h"
#include "game/configurations/Configuration.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/net/ServerRequest.h"
#include "game/records/DesignationRecord.h"

namespace game::managers {

void ClanManager::describe(Describe<ClanManager>& type) {
    type.base<EventDispatcher>()
        .inject("request", &ClanManager::request_)
        .inject("timer", &ClanManager::timer_)
        .inject("assets", &ClanManager::assets_)
        .inject("localize", &ClanManager::localize_)
        .inject("designations", &ClanManager::designations_);
}

void ClanManager::initializeComandHendler() {
    announce(ClanEvent::INITIALIZE);
    // Set before the request, so that the next list to arrive is announced as the first one and
    // those after it as search results.
    awaitsFirstList_ = true;
    request_->clansList();
}

void ClanManager::setUserClanInfo(UserClanInfo& value) {
    own_ = &value;
    // This also announces the change of the user's clan, so the new record has to be stored before
    // it.
    setTimeFromJoinClan(value.timeFromJoinClan);
}

void ClanManager::setUserClanIcon(const std::string& value) {
    // Without a clan record there is nothing to put the icon on, and no event is sent.
    if (!own_) return;
    own_->icon = value;
    announce(ClanEvent::CHANGE_USER_CLAN_INFO);
}

double ClanManager::timeFromJoinClan() const {
    return timer_->time() - joinedAt_;
}

void ClanManager::setTimeFromJoinClan(double seconds) {
    // With the clock at 500 and 120 seconds since joining, this stores 380. When the clock reads
    // 560, timeFromJoinClan() gives 180.
    joinedAt_ = timer_->time() - seconds;
    announce(ClanEvent::CHANGE_USER_CLAN_INFO);
}

void ClanManager::setClanInfo(ClanInfo& value) {
    shown_ = &value;
    const auto online = [](const ClanMember& member) { return member.isOnline; };
    // Counted per clan, because the clan shown may be another than the player's own: onlineCount()
    // still finds the own clan's figure after other clans were looked at. A description without
    // members counts as 0.
    onlineCounts_[value.id] = value.members ? int(value.members->where(online).size()) : 0;
    announce(ClanEvent::CLAN_INFO);
}

void ClanManager::updateLastClanInfo() {
    // Asks again for the clan described last; before any description it does nothing.
    if (shown_) request_->clanInfo(shown_->id);
}

void ClanManager::setClanRating(const ClanRating& ratingInfo) {
    ratings_[ratingInfo.id] = ratingInfo.rating;
    announce(ClanEvent::CLAN_RATING);
}

void ClanManager::setClansList(const RecordList<ClansListItem>& items) {
    list_ = items;
    // Reads and clears the flag in one step, so one list at most is announced as the first for
    // each initialization.
    const bool isFirst = std::exchange(awaitsFirstList_, false);
    announce(isFirst ? ClanEvent::CHANGE_CLANS_LIST : ClanEvent::CHANGE_CLANS_LIST_SEARCH);
}

void ClanManager::clansSearch(std::string_view inputString, const std::optional<AdvancedSearchData>& advanced) {
    request_->clansSearch(inputString, advanced);
}

// One that names no clan could be neither shown nor answered.
bool ClanManager::addInvitation(ClanInvitation& invitation) {
    if (!invitation.sender || !invitation.sender->clanInfo) return false;
    // A later invitation from the same clan overwrites this time. Removing an invitation leaves
    // the entry in place.
    invitedAt_[invitation.sender->clanInfo->id] = timer_->time();
    invitations_.push_back(&invitation);
    return true;
}

void ClanManager::setClanInvitation(ClanInvitation& value) {
    if (addInvitation(value)) announce(ClanEvent::INVITATIONS_ADD, value);
}

void ClanManager::setClanInvitations(const ClanInvitations& value) {
    invitations_.clear();
    // The whole set replaces the old one and is announced once below. Items that addInvitation()
    // turns down are left out without a word.
    for (const Ref<ClanInvitation>& invitation : value.items)
        addInvitation(*invitation);
    announce(ClanEvent::INVITATIONS_CHANGE);
}

void ClanManager::setClanRemoveInvitations(const ClanRemoveInvitations& value) {
    // Keeps what is not withdrawn: the ALL id empties the list, another id drops each invitation
    // from that clan. The sender and his clan can be read without a check because addInvitation()
    // admits none that lacks them.
    invitations_ = invitations_.where([&](const ClanInvitation& invitation) {
        return value.id != ClanRemoveInvitations::ALL && value.id != invitation.sender->clanInfo->id;
    });
    announce(ClanEvent::INVITATIONS_CHANGE);
}

void ClanManager::removeInvitation(const ClanInvitation& value) {
    // Matches the object itself, so a second invitation from the same clan stays.
    invitations_ = invitations_.where([&](const ClanInvitation& invitation) { return &invitation != &value; });
}

std::string ClanManager::getLocationKey(const std::string& name) const {
    // Before the regions are parsed there is no list to search, and the empty reference leads to
    // the name being returned unchanged.
    const Ref<ClanLocation> region =
        locations_ ? locations_->firstWith(&ClanLocation::name, name) : Ref<ClanLocation>();
    return region ? region->key : name;
}

std::string ClanManager::getLocationName(const std::string& key) const {
    const Ref<ClanLocation> region = locations_ ? locations_->firstWith(&ClanLocation::key, key) : Ref<ClanLocation>();
    return region ? region->name : key;
}

double ClanManager::maxRating() {
    return Configuration::clanMaxRating;
}

int ClanManager::maxClanMembers() const {
    return designations_->getInt("global", "max_clans_members");
}

std::string ClanManager::localizeClanType(int clanType) const {
    // The number is appended to the key's prefix, so each clan type needs a text under its own
    // number.
    return localize_->localize(std::string(Texts::CLANS_TYPE) + std::to_string(clanType));
}

Ref<Texture> ClanManager::getClanGerb(std::string_view key) const {
    const Ref<Texture> emblem = assets_->getTexture(key);
    return emblem ? emblem : assets_->getTexture("icon_clan_gerb");
}

void ClanManager::announce(std::string_view event, const Value& data) {
    dispatchEventAs<ClanEvent>(event, false, data);
}

}
