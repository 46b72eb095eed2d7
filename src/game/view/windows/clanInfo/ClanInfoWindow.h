#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Record.h"
#include "game/view/kit/ScrollList.h"
#include "game/view/touch/TouchController.h"
#include "game/view/waiting/AwaitedContent.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net {
struct ClanInfo;
struct ClanMember;
struct UserClanInfo;
}

namespace game::view {

/// A member's row. Its key is his user id; it remembers him and the clan that it was filled for.
class ClanInfoWindowPlaceholder : public ChoiceRow<int> {
public:
    using ChoiceRow::ChoiceRow;

    /// Once, when it is made: no medal, and the donations' caption.
    void initialize() const;
    Container& content() const { return view(); }
    /// `position` counts from 1; the player's own row is marked.
    void update(const Ref<ClanMember>& member, int clanId, int position, bool isOwn);

    const Ref<ClanMember>& member() const { return member_; }
    int clanId() const { return clanId_; }

private:
    Ref<ClanMember> member_;
    int clanId_ = 0;
};

/// The clan's fields by name, its emblem and its four buttons. Values stand as they are; captions are keys.
class ClanInfoWindowView : public WindowView {
public:
    using WindowView::WindowView;

    void setClanTitle(const Value& text) const { container().setText("clanTitle", text); }
    void setClanDescription(const Value& text) const { container().setText("clanDescription", text); }
    void setMembersCountValue(const Value& text) const { container().setText("membersCountValue", text); }
    /// The trophy moves to stand just before the right-aligned score.
    void setClanScoreValue(const Value& text) const;
    void setClanDonationsValue(const Value& text) const { container().setText("clanDonationsValue", text); }
    void setRequiredTrophiesValue(const Value& text) const { container().setText("requiredTrophiesValue", text); }
    void setClanTypeValue(std::string_view key) const { container().bind("clanTypeValue", key); }
    void setClanLocationValue(std::string_view key) const { container().bind("clanLocationValue", key); }
    void setMembersCountTitle(std::string_view key) const { container().bind("membersCountTitle", key); }
    void setClanScoreTitle(std::string_view key) const { container().bind("clanScoreTitle", key); }
    void setClanDonationsTitle(std::string_view key) const { container().bind("clanDonationsTitle", key); }
    void setClanTypeTitle(std::string_view key) const { container().bind("clanTypeTitle", key); }
    void setRequiredTrophiesTitle(std::string_view key) const { container().bind("requiredTrophiesTitle", key); }
    void setClanLocationTitle(std::string_view key) const { container().bind("clanLocationTitle", key); }
    /// The default emblem stands for a name that has no picture.
    void setClanIcon(std::string_view texture) const;

    TouchController& backController() const { return *backController_; }
    TouchController& joinController() const { return *joinController_; }
    TouchController& leaveController() const { return *leaveController_; }
    TouchController& editController() const { return *editController_; }
    /// The sprite "content", which holds everything that the clan record fills.
    Elements container() const { return ui().at("content"); }

protected:
    void onSetContent() override;

private:
    Weak<TouchController> backController_, joinController_, leaveController_, editController_;
};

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
    ClanInfoWindowView& clanView() const { return view<ClanInfoWindowView>(); }
    void updateButtons(const ClanInfo& clan, const UserClanInfo& own) const;
    void updateList(ClanInfo& clan);
    /// Highest first, in the clan manager's own list; equal ratings come in any order.
    static void sortByRating(RecordList<ClanMember>& members);
    void onBack();
    void onJoin();
    void onLeave();
    void onEdit();
    void listenToButtons(bool listen);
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
