#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Record.h"
#include "game/view/kit/ScrollList.h"
#include "game/view/waiting/AwaitedContent.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net {
struct ClanInfo;
struct ClanMember;
struct UserClanInfo;
}

namespace game::view {

/// A member's row. Its key is his user id.
class ClanInfoWindowPlaceholder : public ChoiceRow<int> {
public:
    using ChoiceRow::ChoiceRow;

    void update(const ClanMember& member, int position, bool isOwn);
};

using ClanInfoWindowView = WindowView;

/// One clan and its members, with the buttons to join, leave or edit it. It shows the clan that the server described
/// last.
class ClanInfoWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ClanInfoWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    void requestClan() const;
    void onClanInfo();
    void onUserClanInfo();
    void update();
    void updateInfo(const ClanInfo& clan) const;
    void updateButtons(const ClanInfo& clan, const UserClanInfo& own) const;
    void updateList(ClanInfo& clan);
    /// Highest first, in the clan manager's own list; equal ratings come in any order.
    static void sortByRating(RecordList<ClanMember>& members);
    void onBack();
    void openProfile(int userId);

    Weak<ClanManager> clans_;
    Weak<UserManager> user_;
    Weak<DesignationRecordMap> designations_;
    Weak<ServerRequest> request_;
    Elements fields_;
    Ref<AwaitedContent> answer_;
    ScrollList<ClanInfoWindowPlaceholder> members_;
    int shownClanId_ = 0;
};

}
