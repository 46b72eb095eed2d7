#pragma once

#include "game/managers/Fwd.h"
#include "game/records/Record.h"
#include "game/view/kit/RowList.h"
#include "game/view/touch/TouchController.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/waiting/AwaitedContent.h"
#include "game/view/windows/WindowMediator.h"

namespace game::net {
struct ClanInfo;
struct ClanMember;
struct UserClanInfo;
}

namespace game::view {

class ScrollerController;

/// A member's row. It remembers him and the clan that it was filled for, and a tap dispatches "triggered" with his id.
class ClanInfoWindowPlaceholder : public EventDispatcher {
public:
    static void describe(Describe<ClanInfoWindowPlaceholder>& type);

    /// Once, after injection: builds the row, with no medal and the donations' caption.
    void initialize();
    Container& content() const { return ui_.root(); }
    Container& view() const { return content(); }
    TouchController& touchController() const { return *touch_; }
    /// `position` counts from 1; the player's own row is marked.
    void update(const Ref<ClanMember>& member, int clanId, int position);

    const Ref<ClanMember>& member() const { return member_; }
    int clanId() const { return clanId_; }

private:
    Weak<ViewKit> kit_;
    Weak<UserManager> user_;
    Elements ui_;
    Weak<TouchController> touch_;
    Ref<ClanMember> member_;
    int clanId_ = 0;
};

/// The clan's fields by name, its emblem and its four buttons. Every text stands as it is given.
class ClanInfoWindowView : public WindowView {
public:
    static void describe(Describe<ClanInfoWindowView>& type);

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    void setClanTitle(const Value& text) const { container().setText("clanTitle", text); }
    void setClanDescription(const Value& text) const { container().setText("clanDescription", text); }
    void setMembersCountValue(const Value& text) const { container().setText("membersCountValue", text); }
    /// The trophy moves to stand just before the right-aligned score.
    void setClanScoreValue(const Value& text) const;
    void setClanDonationsValue(const Value& text) const { container().setText("clanDonationsValue", text); }
    void setRequiredTrophiesValue(const Value& text) const { container().setText("requiredTrophiesValue", text); }
    void setClanTypeValue(const Value& text) const { container().setText("clanTypeValue", text); }
    void setClanLocationValue(const Value& text) const { container().setText("clanLocationValue", text); }
    void setMembersCountTitle(const Value& text) const { container().setText("membersCountTitle", text); }
    void setClanScoreTitle(const Value& text) const { container().setText("clanScoreTitle", text); }
    void setClanDonationsTitle(const Value& text) const { container().setText("clanDonationsTitle", text); }
    void setClanTypeTitle(const Value& text) const { container().setText("clanTypeTitle", text); }
    void setRequiredTrophiesTitle(const Value& text) const { container().setText("requiredTrophiesTitle", text); }
    void setClanLocationTitle(const Value& text) const { container().setText("clanLocationTitle", text); }
    /// The default emblem stands for a name that has no picture.
    void setClanIcon(std::string_view texture) const;

    TouchController& backController() const { return *backController_; }
    TouchController& joinController() const { return *joinController_; }
    TouchController& leaveController() const { return *leaveController_; }
    TouchController& editController() const { return *editController_; }
    /// The sprite "content", which holds everything that the clan record fills.
    Elements container() const { return ui().at("content"); }

    ScrollPane& scroll() const { return container().get<ScrollPane>("scroll"); }
    /// The rows, in the view port of the scroll pane.
    SpriteBox& box() const { return container().box("scroll/box"); }
    /// Shows only the rows in sight while the list scrolls.
    ScrollerController& scrollController() const { return *scrollController_; }
    /// One row under another, with no gap.
    VerticalLayoutSupport& layout() { return layout_; }

private:
    Weak<TouchController> backController_, joinController_, leaveController_, editController_;
    Weak<ScrollerController> scrollController_;
    VerticalLayoutSupport layout_{0, AlignLayout::NONE, AlignLayout::NONE};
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
    void updateList(RecordList<ClanMember>& members, int clanId);
    /// Highest first, in the clan manager's own list; equal ratings come in any order.
    static void sortByRating(RecordList<ClanMember>& members);
    void onBack();
    void onJoin();
    void onLeave();
    void onEdit();
    void listenToButtons(bool listen);
    Ref<ClanInfoWindowPlaceholder> createRow();
    void onMember(Event& event);

    Weak<ClanManager> clans_;
    Weak<UserManager> user_;
    Weak<DesignationRecordMap> designations_;
    Weak<ServerRequest> request_;
    Elements fields_;
    Ref<AwaitedContent> answer_;
    RowList<ClanInfoWindowPlaceholder> members_;
    int shownClanId_ = 0;
};

}
