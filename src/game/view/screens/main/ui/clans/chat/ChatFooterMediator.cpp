/*
 * Swaps the footer bar with the message entry, and keeps the card request button in step with the
 * waits. A tap on the message button slides the bar out, the end of that slide shows the entry,
 * and the entry's hide event brings the bar back. For requests, validateRequestButton reads the
 * lengths of the waits, sets the button's look and turns the tick on or off. The tick and the tap
 * then measure the time left anew through currentWait.
 */
#include "game/view/screens/main/ui/clans/chat/ChatFooterMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/DesignationRecord.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/animation/Tween.h"

namespace game::view {

namespace {

constexpr double SHOWN_Y = 0, HIDDEN_Y = 150;

}

void ChatFooterMediator::describe(Describe<ChatFooterMediator>& type) {
    type.inject("designations", &ChatFooterMediator::designations_)
        .inject("timer", &ChatFooterMediator::timer_)
        .inject("user", &ChatFooterMediator::user_)
        .inject("clans", &ChatFooterMediator::clans_)
        .inject("notifications", &ChatFooterMediator::notifications_)
        .inject("windows", &ChatFooterMediator::windows_);
}

void ChatFooterMediator::initialize(const Elements& footer) {
    entry_ = footer.kit().create<ChatEnterMessageMediator>(footer.at("enterMessage"));
    bar_ = footer.at("container");
    slide_ = make<Tween>();
    // The tween is already started when the callback is set, which is still in time, since it
    // moves only as the juggler advances.
    const auto openEntry = [this] { slideBarTo(HIDDEN_Y).onComplete({entry_.get(), &ChatEnterMessageMediator::show}); };
    bar_.button("chatMessage", {this, openEntry}, {.glow = true});
    const auto showBar = [this] {
        bar_.root().setY(HIDDEN_Y);
        slideBarTo(SHOWN_Y);
    };
    entry_->addEventListener(ClanChatEvent::HIDE_ENTER_MESSAGE, {this, showBar});

    bar_.bind("requestContainer/requestText", Texts::CHAT_DONATE_BUTTOM);
    bar_.button("requestContainer", {this, &ChatFooterMediator::onRequestTap}, {.glow = true});
    user_->addEventListener(Event::CHANGE, {this, &ChatFooterMediator::validateRequestButton});
    // Joining or leaving a clan changes the first wait, so the button is looked at again.
    clans_->addEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ChatFooterMediator::validateRequestButton});
    validateRequestButton();
}

std::optional<ChatFooterMediator::Wait> ChatFooterMediator::currentWait(bool byTheLook) const {
    // With 3600 seconds required and 600 spent in the clan, 3000 are left, and that wait is
    // reported. The wait since the last request is looked at only when this one is over or left
    // out, so a player under both sees the newcomer's notice first.
    const double asNewcomer = timeInClanForFirstCardsRequest_ - clans_->timeFromJoinClan();
    if ((!byTheLook || clans_->userClanInfo()) && asNewcomer > 0) return Wait{Texts::CHAT_DONATE_ERROR5, asNewcomer};

    const double afterLast = timeBetweenCardsRequest_ - user_->timeFromLastCardsRequest();
    // Exactly zero left counts as over.
    if (afterLast > 0) return Wait{Texts::CHAT_DONATE_ERROR6, afterLast};
    return std::nullopt;
}

void ChatFooterMediator::validateRequestButton() {
    // Read again on each call, so changed designations take effect the next time the button is
    // looked at.
    timeInClanForFirstCardsRequest_ = designations_->getInt("global", "time_in_clan_for_first_cards_request");
    timeBetweenCardsRequest_ = designations_->getInt("global", "time_between_cards_requests");
    const bool waits = currentWait(true).has_value();
    // The greyed button still takes taps: onRequestTap answers them with the reason for the wait.
    bar_["requestContainer"].setSaturated(!waits);
    bar_.show("requestTimeContainer", waits);
    const EventListener onTick{this, &ChatFooterMediator::onTick};
    // The tick is followed only while there is something to count down; the call from onTick at
    // the end of the wait lands here and stops it.
    waits ? timer_->addEventListener(TimerEvent::TICK, onTick) : timer_->removeEventListener(TimerEvent::TICK, onTick);
}

// The countdown, while the button waits: its end looks at the button again.
void ChatFooterMediator::onTick() {
    const std::optional<Wait> wait = currentWait();
    if (!wait) return validateRequestButton();
    // The added second keeps the display from reaching zero before the wait is over: 0.4 seconds
    // left are passed as 1.4.
    bar_.setText("requestTimeContainer/timeValue", timer_->formatWith(wait->seconds + 1));
}

void ChatFooterMediator::onRequestTap() const {
    // Measured at the tap, not taken from the button's look, which may be out of date by then.
    if (const std::optional<Wait> wait = currentWait()) return notifications_->notify(wait->notice);
    windows_->open(WindowId::SELECT_CARD_DONATE);
}

Tween& ChatFooterMediator::slideBarTo(double y) const {
    // Starting the shared tween again replaces a slide still under way, so the bar turns round
    // from where it stands.
    slide_->reset(bar_.root(), ANIM_TIME, easing::easeOut).yTo(y).start(bar_.kit().juggler());
    return *slide_;
}

}
