#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ClanPayloads.h"
#include "game/view/windows/journal/JournalList.h"

namespace game::view {

/// One invitation to a clan. Its two events carry the invitation.
class PostPlaceholderMediator : public ListRow {
public:
    static constexpr std::string_view ACCEPT_CLAN = "acceptClan", REJECT_CLAN = "rejectClan";

    explicit PostPlaceholderMediator(Elements layout);

    Container& content() const { return view(); }

    /// `arrivedAt` is by the `TimerManager`'s clock.
    void update(const Ref<ClanInvitation>& invitation, double arrivedAt);
    /// From the next tick on, the age is written at every tick.
    void active(TimerManager& timer);
    void deactive();

private:
    void showAge() const;

    Weak<TimerManager> timer_;
    Ref<ClanInvitation> invitation_;
    double arrivedAt_ = 0;
};

/// The journal's inbox. It follows the invitations while it is the selected tab, even in a closed window.
class InfoViewMediator : public JournalList {
public:
    static void describe(Describe<InfoViewMediator>& type);

    InfoViewMediator(std::string_view id, const Elements& scroll);

private:
    void onSelect() override;
    void onUnselect() override;

    Ref<PostPlaceholderMediator> createRow();
    void rebuild();
    void onAnswer(Event& event);

    Weak<ClanManager> clans_;
    Weak<ServerRequest> request_;
    Weak<TimerManager> timer_;
    RowList<PostPlaceholderMediator> rows_;
    double answeredAt_ = -Infinity;
};

}
