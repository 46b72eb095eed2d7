#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ClanPayloads.h"
#include "game/view/windows/journal/JournalList.h"

namespace game::view {

/// One invitation to a clan. Its two events carry the invitation.
class PostPlaceholderMediator : public EventDispatcher {
public:
    static constexpr std::string_view ACCEPT_CLAN = "acceptClan", REJECT_CLAN = "rejectClan";

    static void describe(Describe<PostPlaceholderMediator>& type);

    /// Once, after injection: builds the row and wires its two buttons.
    void initialize();
    Container& content() const { return ui_.root(); }
    Container& view() const { return content(); }

    /// `arrivedAt` is by the `TimerManager`'s clock.
    void update(const Ref<ClanInvitation>& invitation, double arrivedAt);
    /// From the next tick on, the age is written at every tick.
    void active();
    void deactive();

private:
    void showAge() const;

    Weak<ViewKit> kit_;
    Weak<TimerManager> timer_;
    Elements ui_;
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
