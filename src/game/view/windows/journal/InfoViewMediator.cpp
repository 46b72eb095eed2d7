/*
 * Lists clan invitations and sends the player's answers to the server. The clan manager holds the
 * list, and rows are refilled from it on selection, on its two change events and after an answer.
 * A row hands its invitation back through its accept or reject event, and one handler serves both.
 * Rows follow the timer's tick only between `active` and `deactive`, which the tab calls around
 * fills and on leaving.
 */
#include "game/view/windows/journal/InfoViewMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/kit/ViewKit.h"

namespace game::view {

namespace {

/// An answered invitation leaves at once and the next one moves under the finger, where a double tap would hit it.
constexpr double DOUBLE_TAP_SECONDS = 0.5;

}

void PostPlaceholderMediator::describe(Describe<PostPlaceholderMediator>& type) {
    type.base<EventDispatcher>()
        .inject("kit", &PostPlaceholderMediator::kit_)
        .inject("timer", &PostPlaceholderMediator::timer_);
}

void PostPlaceholderMediator::initialize() {
    ui_ = kit_->build(LayoutEmbeds::WINDOW_JOURNAL_POST_PLACEHOLDER);
    ui_.bind("title", Texts::CLAN_ADD_MAIL);
    ui_.bind("acceptButton/title", Texts::ACCEPT);
    ui_.bind("rejectButton/title", Texts::REJECT);
    // Reads `invitation_` at the moment of the tap, so a row that has been refilled answers for
    // the invitation it shows now.
    ui_.button("acceptButton", {this, [this] { dispatchEventWith(ACCEPT_CLAN, false, invitation_); }});
    ui_.button("rejectButton", {this, [this] { dispatchEventWith(REJECT_CLAN, false, invitation_); }});
}

void PostPlaceholderMediator::update(const Ref<ClanInvitation>& invitation, double arrivedAt) {
    invitation_ = invitation;
    arrivedAt_ = arrivedAt;
    ui_.setText("clanName", invitation->sender->clanInfo->name);
}

void PostPlaceholderMediator::active() {
    timer_->addEventListener(TimerEvent::TICK, {this, &PostPlaceholderMediator::showAge});
}

void PostPlaceholderMediator::deactive() {
    timer_->removeEventListener(TimerEvent::TICK, {this, &PostPlaceholderMediator::showAge});
}

void PostPlaceholderMediator::showAge() const {
    if (!invitation_) return;
    // The invitation's `time` counts as its age on arrival, and the time since then is added. With
    // `time` 100, arrival at 50 and the clock at 80, the age is 100 + 80 - 50 = 130.
    const double age = invitation_->time + timer_->time() - arrivedAt_;
    ui_.text("timeAgo").setText(timer_->formatWith(age) + " " + kit_->localize(Texts::AGO));
}

void InfoViewMediator::describe(Describe<InfoViewMediator>& type) {
    type.base<JournalList>()
        .inject("clans", &InfoViewMediator::clans_)
        .inject("request", &InfoViewMediator::request_)
        .inject("timer", &InfoViewMediator::timer_);
}

InfoViewMediator::InfoViewMediator(std::string_view id, const Elements& scroll)
    : JournalList(id, scroll), rows_(box(), [this] { return createRow(); }) {}

void InfoViewMediator::onSelect() {
    for (const std::string_view event : {ClanEvent::INVITATIONS_CHANGE, ClanEvent::INVITATIONS_ADD})
        clans_->addEventListener(event, {this, &InfoViewMediator::rebuild});
    // Changes made while the tab was unselected were not heard, so the list is filled afresh.
    rebuild();
}

void InfoViewMediator::onUnselect() {
    for (const std::string_view event : {ClanEvent::INVITATIONS_CHANGE, ClanEvent::INVITATIONS_ADD})
        clans_->removeEventListener(event, {this, &InfoViewMediator::rebuild});
    // The rows stay in the list for the next selection, but would go on rewriting their ages out
    // of sight if left on the tick.
    for (const auto& row : rows_)
        row->deactive();
}

Ref<PostPlaceholderMediator> InfoViewMediator::createRow() {
    const auto row = ui_.kit().create<PostPlaceholderMediator>();
    row->initialize();
    row->addEventListener(PostPlaceholderMediator::ACCEPT_CLAN, {this, &InfoViewMediator::onAnswer});
    row->addEventListener(PostPlaceholderMediator::REJECT_CLAN, {this, &InfoViewMediator::onAnswer});
    return row;
}

void InfoViewMediator::rebuild() {
    // Rows that go back to the pool stop ticking; those in the list tick while the tab is selected.
    for (const auto& row : rows_)
        row->deactive();
    rows_.fill(clans_->invitationsCollection(), [this](auto& row, const Ref<ClanInvitation>& invitation) {
        row.update(invitation, clans_->getAddedTimeForInvite(invitation->sender->clanInfo->id));
    });
    for (const auto& row : rows_)
        if (selected()) row->active();
    layOut();
}

void InfoViewMediator::onAnswer(Event& event) {
    // The first answer passes because `answeredAt_` starts at minus infinity. After an answer at
    // 10.0 a tap at 10.3 is dropped and one at 10.6 counts; a dropped tap does not prolong the
    // pause, as the time is stored below this check.
    if (timer_->time() - answeredAt_ < DOUBLE_TAP_SECONDS) return;
    answeredAt_ = timer_->time();
    const auto invitation = event.data().as<ClanInvitation>();
    const bool accepted = event.type() == PostPlaceholderMediator::ACCEPT_CLAN;
    // Removed before the refill, which reads the manager's list, so the row goes without waiting
    // for the server.
    clans_->removeInvitation(*invitation);
    rebuild();
    const int clanId = invitation->sender->clanInfo->id;
    accepted ? request_->clanAcceptInvitation(clanId) : request_->clanRejectInvitation(clanId);
}

}
