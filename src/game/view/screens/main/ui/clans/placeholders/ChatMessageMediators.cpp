#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"

#include "base/Unicode.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/user/UserManager.h"
#include "game/records/Codes.h"
#include "game/view/kit/ViewKit.h"
#include "stage/display/SpriteBox.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr double ABOVE_THE_TEXT = 57, BELOW_THE_TEXT = 65;
constexpr double SECONDS_A_MINUTE = 60;

/// In one pass, so that braces in a name stay part of the name.
std::string insertNames(std::string_view text, const std::vector<std::string>& names) {
    std::string filled;
    while (!text.empty()) {
        const bool isPlaceholder = text.size() >= 3 && text[0] == '{' && text[2] == '}';
        const size_t index = isPlaceholder ? size_t(text[1] - '0') : names.size();
        filled += index < names.size() ? std::string_view(names[index]) : text.substr(0, 1);
        text.remove_prefix(index < names.size() ? 3 : 1);
    }
    return filled;
}

}

void ChatMessageMediatorBase::describe(Describe<ChatMessageMediatorBase>& type) {
    type.base<EventDispatcher>()
        .inject("user", &ChatMessageMediatorBase::user_)
        .inject("chat", &ChatMessageMediatorBase::chat_)
        .inject("timer", &ChatMessageMediatorBase::timer_);
}

void ChatMessageMediatorBase::showSender(Elements::Path path, int userId, const std::string& name) const {
    userId == user_->id ? ui().bind(path, Texts::YOU) : ui().setText(path, name);
}

void ChatMessageMediatorBase::followAge(const ChatMessageBase& item) {
    sentAt_ = item.time;
    ui().show("time", false);
    timer_->addEventListener(TimerEvent::TICK, {this, &ChatMessageMediatorBase::updateTime});
    updateTime();
}

void ChatMessageMediatorBase::updateTime() {
    const double age = timer_->time() - sentAt_;
    const int minutes = toInt(age / SECONDS_A_MINUTE);
    if (age <= MIN_TIME || std::exchange(shownMinutes_, minutes) == minutes) return;
    const auto withAge = [timer = timer_, age](const std::string& ago) {
        return timer->formatWith(age, true, true, false) + " " + ago;
    };
    ui().kit().localization().bind(ui().text("time"), Texts::AGO, {}, withAge);
    ui().show("time");
}

void ChatMessageMediator::describe(Describe<ChatMessageMediator>& type) {
    type.base<ChatMessageMediatorBase>();
}

void ChatMessageMediator::initialize() {
    const ShortPlayerClanInfo& sender = *message_->sender;
    showSender("userName", sender.id, sender.name);
    ui().bind("clanStatus", ClanStatusType::getLocalizationKey(sender.status));
    if (const int limit = chat_->maxMessageLength(); limit > 0) message_->text = textSlice(message_->text, 0, limit);
    ui().setText("message", message_->text);
    fitBubble();
    followAge(*message_);
}

void ChatMessageMediator::fitBubble() const {
    const double height = ABOVE_THE_TEXT + ui()["message"].height() + BELOW_THE_TEXT;
    ui()[ui().find("background") ? "background" : "backContainer/background"].setHeight(height);
    ui()["time"].setY(height);
    ui().box({}).setContentHeight(height);
}

void ChatNoticeMediator::describe(Describe<ChatNoticeMediator>& type) {
    type.base<ChatMessageMediatorBase>();
}

void ChatNoticeMediator::initialize() {
    const auto withNames = [names = names_](const std::string& text) { return insertNames(text, names); };
    ui().kit().localization().bind(ui().text("message"), textKey_, {}, withNames);
}

}
