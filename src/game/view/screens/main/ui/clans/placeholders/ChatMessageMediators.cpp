/*
 * Holds what the chat's rows have in common, and the logic of player messages and system notices.
 * The base listens for a change of language and calls localizationHandler, which the rows override
 * to write their texts again; setContent uses the same method for the first fill. Message rows
 * also follow the timer to keep their age current, while notices show none.
 */
#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"

#include "base/Unicode.h"
#include "common/system/text/StringBuilder.h"
#include "game/Texts.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/records/Codes.h"
#include "stage/display/SpriteBox.h"
#include "stage/text/TextLabel.h"

namespace game::view {

void ChatMessageView::initialize() {
    // The background is either an element of its own or inside "backContainer", depending on the
    // layout. The pointer is kept for setText, so initialize has to run first.
    DisplayObject* own = content().find("background");
    background_ = own ? own : &content()["backContainer/background"];
}

void ChatMessageView::setText(std::string_view value) const {
    TextLabel& message = content().setText("message", value);
    // Measured after the text is set, as the label's height depends on it. The background, the
    // position of the time and the content height all take this one sum, so they move together.
    const double height = ABOVE_THE_TEXT + message.height() + BELOW_THE_TEXT;
    background_->setHeight(height);
    content()["time"].setY(height);
    content().box({}).setContentHeight(height);
}

void ChatMessageView::setTimeVisible(bool value) const {
    if (timeVisible() != value) content().show("time", value);
}

void ChatMessageMediatorBase::describe(Describe<ChatMessageMediatorBase>& type) {
    type.base<EventDispatcher>()
        .inject("localization", &ChatMessageMediatorBase::localization_)
        .inject("timer", &ChatMessageMediatorBase::timer_)
        .inject("user", &ChatMessageMediatorBase::user_)
        .inject("chat", &ChatMessageMediatorBase::chat_);
}

void ChatMessageMediatorBase::initialize() {
    // A pointer to a virtual method calls the override, so derived rows need no language listener
    // of their own.
    localization_->addEventListener(LocalizationEvent::CHANGE, {this, &ChatMessageMediatorBase::localizationHandler});
}

void ChatMessageMediatorBase::dispose() {
    localization_->removeEventListener(LocalizationEvent::CHANGE,
                                       {this, &ChatMessageMediatorBase::localizationHandler});
    // Derived classes take off their own listeners first and call this method last.
    EventDispatcher::dispose();
}

std::string ChatMessageMediatorBase::localize(std::string_view key) const {
    return localization_->localize(key);
}

double ChatMessageMediatorBase::age() const {
    // An item stamped 1000 has the age 150 when the timer stands at 1150. A stamp ahead of the
    // timer gives a negative age, which the rows treat as too young to show.
    return timer_->time() - message_->getTime();
}

void ChatMessageMediator::describe(Describe<ChatMessageMediator>& type) {
    type.base<ChatMessageMediatorBase>();
}

bool ChatMessageMediator::isOwn() const {
    return message().sender && message().sender->id == user_->id;
}

void ChatMessageMediator::setContent(ChatMessageBase& item) {
    ChatMessageMediatorBase::setContent(item);
    // Needs the item in place. It writes the player's own name, which depends on the language;
    // another member's name is written once, below.
    localizationHandler();
    if (!isOwn()) messageView().setUserName(message().sender ? message().sender->name : std::string());
    // Shortens the text in the item itself, not in a copy. With a limit of 5, "abcdefg" becomes
    // "abcde"; a limit of 0 or less cuts nothing.
    if (const int limit = chat_->maxMessageLength(); limit > 0) message().text = textSlice(message().text, 0, limit);
    messageView().setText(message().text);
    // Added once the item is there, because updateTime reads its time.
    timer_->addEventListener(TimerEvent::TICK, {this, &ChatMessageMediator::updateTime});
}

void ChatMessageMediator::dispose() {
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChatMessageMediator::updateTime});
    ChatMessageMediatorBase::dispose();
}

// Other members' names stay as they are.
void ChatMessageMediator::localizationHandler() {
    if (isOwn()) messageView().setUserName(localize(Texts::YOU));
    agoText_ = " " + localize(Texts::AGO);
    updateTime();
    const int status = message().sender ? message().sender->status : -1;
    messageView().setClanStatus(localize(ClanStatusType::getLocalizationKey(status)));
}

void ChatMessageMediator::updateTime() const {
    const double seconds = age();
    // At exactly MIN_TIME the label is still hidden, and no text is formatted for a hidden label.
    messageView().setTimeVisible(seconds > MIN_TIME);
    if (seconds > MIN_TIME) messageView().setTime(timer_->formatWith(seconds, true, true, false) + agoText_);
}

void ChatNoticeMediator::describe(Describe<ChatNoticeMediator>& type) {
    type.base<ChatMessageMediatorBase>();
}

void ChatNoticeMediator::setContent(ChatMessageBase& item) {
    ChatMessageMediatorBase::setContent(item);
    localizationHandler();
}

void ChatNoticeMediator::localizationHandler() {
    const auto& notice = cast<ChatSystemMessage>(*message_);
    common::system::text::StringBuilder text;
    // Names are filled in by position, so a translation may put them in either order: "{0} was
    // removed by {1}" with Ann and Bob gives "Ann was removed by Bob".
    if (namesAnother_)
        text.appendFormat(localize(textKey_), notice.userName, notice.anotherUserName);
    else
        text.appendFormat(localize(textKey_), notice.userName);
    // The cast gives null for the other class, so the line that fits the view does the work. A new
    // view class for notices needs a line here, or its text is not set.
    if (auto* join = as<ChatJoinView>(&view())) join->setText(text.toString());
    if (auto* leave = as<ChatLeaveView>(&view())) leave->setText(text.toString());
}

}
