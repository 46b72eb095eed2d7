/*
 * Runs the message entry through a cycle: show slides it up, onShown gives it the focus, hide
 * slides it down, and onHidden tells listeners that it is gone. What closes it depends on the
 * platform: a touch outside it on mobile, the loss of focus on a desktop, and the send button on
 * both. The open_ flag lets these causes overlap, as only the first hide after a show has an
 * effect.
 */
#include "game/view/screens/main/ui/clans/chat/ChatEnterMessageMediator.h"

#include "base/Unicode.h"
#include "embeds/Catalogues.h"
#include "game/application/Environment.h"
#include "game/managers/chat/ChatManager.h"
#include "game/net/ServerRequest.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/touch/TouchController.h"
#include "stage/animation/Tween.h"
#include "stage/controls/TextEntry.h"
#include "stage/display/Stage.h"
#include "stage/text/TrueTypeFont.h"

namespace game::view {

namespace {

// The entry travels 150 units, from 100 when hidden up to -50 when shown.
constexpr double SHOWN_Y = -50, HIDDEN_Y = 100, FONT_SIZE = 72;

}

void ChatEnterMessageMediator::describe(Describe<ChatEnterMessageMediator>& type) {
    type.base<EventDispatcher>()
        .inject("request", &ChatEnterMessageMediator::request_)
        .inject("chat", &ChatEnterMessageMediator::chat_);
}

ChatEnterMessageMediator::ChatEnterMessageMediator(Elements entry)
    : ui_(std::move(entry)), input_(ui_.get<TextEntry>("textInput")), slide_(make<Tween>()) {
    input_->format() = {TTFEmbeds::GameFontCyrillicBold()->fontName(), FONT_SIZE};
    // Enter sends without hiding the entry, so another message can follow; the button sends and
    // hides.
    input_->addEventListener(TextEntry::ENTER, {this, &ChatEnterMessageMediator::send});
    if (!Environment::isMobile())
        input_->addEventListener(TextEntry::FOCUS_OUT, {this, &ChatEnterMessageMediator::onFocusOut});
    sendButton_ = ui_.button("sendMessage", {this, &ChatEnterMessageMediator::sendAndHide});
}

void ChatEnterMessageMediator::show() {
    open_ = true;
    input_->setMaxChars(chat_->maxMessageLength());
    ui_.root().setY(HIDDEN_Y);
    ui_.show({});
    slideTo(SHOWN_Y, {this, &ChatEnterMessageMediator::onShown});
}

void ChatEnterMessageMediator::hide() {
    // The flag is read and cleared in one step. On a desktop clearFocus below can lead back here
    // through onFocusOut, and that second call must not start the slide again.
    if (!std::exchange(open_, false)) return;
    input_->clearFocus();
    slideTo(HIDDEN_Y, {this, &ChatEnterMessageMediator::onHidden});
}

void ChatEnterMessageMediator::slideTo(double y, const Listener<>& done) const {
    // One tween serves both directions, so a hide during the way up takes over from the slide in
    // progress instead of competing with it.
    slide_->reset(ui_.root(), ANIM_TIME, easing::easeOut).yTo(y).onComplete(done).start(ui_.kit().juggler());
}

void ChatEnterMessageMediator::onShown() {
    stage_ = ui_.root().stage();
    // The player has left the chat meanwhile.
    if (!stage_) return hide();
    input_->setFocus();
    // On a desktop the input's losing the focus hides the entry.
    if (Environment::isMobile())
        stage_->addEventListener(TouchEvent::TOUCH, {this, &ChatEnterMessageMediator::onStageTouch});
}

void ChatEnterMessageMediator::onHidden() {
    ui_.show({}, false);
    // This is the stage remembered by onShown. Asking the entry for its stage could give null by
    // now, if the player has left the chat, and the listener would stay behind.
    if (stage_) stage_->removeEventListener(TouchEvent::TOUCH, {this, &ChatEnterMessageMediator::onStageTouch});
    // On mobile an unsent text is kept for the next show; on a desktop it is dropped.
    if (!Environment::isMobile()) input_->setText("");
    dispatchEventAs<ClanChatEvent>(ClanChatEvent::HIDE_ENTER_MESSAGE);
}

void ChatEnterMessageMediator::onStageTouch(TouchEvent& event) {
    if (event.getTouch(*stage_, TouchPhase::Began) && !event.interactsWith(ui_.root())) hide();
}

// Pressing the send button takes the focus too, and the button must not slide from under the pointer.
void ChatEnterMessageMediator::onFocusOut() {
    const auto hideUnlessSending = [this] {
        if (!sendButton_->isDown()) hide();
    };
    // The check is put off to the juggler, because the button may not be marked as down yet at the
    // moment the input loses the focus. If it is down, sendAndHide does the hiding.
    ui_.kit().juggler().delayCall(0, {this, hideUnlessSending});
}

void ChatEnterMessageMediator::send() const {
    const std::string text = StringUtil::trim(input_->text());
    // A text of nothing but spaces is not sent, and stays in the input.
    if (text.empty()) return;
    const int limit = chat_->maxMessageLength();
    // A limit of zero or less means no cut. With a limit of 5, "hello world" goes out as "hello".
    request_->clanChatMessage(limit > 0 ? textSlice(text, 0, limit) : text);
    input_->setText("");
}

void ChatEnterMessageMediator::sendAndHide() {
    send();
    hide();
}

}
