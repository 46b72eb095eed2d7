/*
 * Tells the player that the link to the server is gone and lets him try again by hand. A press
 * hides the button, pulses the dots and plans the button's return in three seconds. The
 * connection's events steer the rest: a connect plans the closing, and a loss cancels that plan
 * and offers the button again.
 */
#include "game/view/windows/common/ConnectionLostWindow.h"

#include "game/modules/net/ServerConnection.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/animation/Tween.h"

namespace game::view {

void ConnectionLostWindowView::describe(Describe<ConnectionLostWindowView>& type) {
    type.base<PromptWindowView>().constructor<Juggler&>();
}

namespace {

constexpr double DOT_SECONDS = 1, DOT_LAG = 0.1;

}

void ConnectionLostWindowView::hideButton() {
    // A fade still running would raise the alpha again after it is set to 0.
    if (fade_) fade_->stop();
    ui()["button"].setAlpha(0);
    ui()["button"].setTouchable(false);
}

void ConnectionLostWindowView::showButton(double fadeSeconds) {
    for (const Ref<DisplayObject>& dot : ui().box("points").children()) {
        // The pulse repeats without end, so it must go before the alpha is cleared, or it would
        // light the dot again.
        juggler().removeTweens(*dot);
        dot->setAlpha(0);
    }
    if (fade_) fade_->stop();
    ui()["button"].setTouchable(true);
    fade_ = juggler().tween(ui()["button"], fadeSeconds).fadeTo(1);
}

void ConnectionLostWindowView::pulseDots() {
    const Container& dots = ui().box("points");
    for (int i = 0; i < dots.numChildren(); ++i) {
        DisplayObject& dot = dots.getChildAt(i);
        dot.setAlpha(0);
        // The lag grows with the index, which makes a wave: the first dot starts at once and the
        // third, at index 2, waits 0.2 seconds.
        juggler().tween(dot, DOT_SECONDS).fadeTo(1).repeat(Tween::FOREVER, true).delay(i * DOT_LAG);
    }
}

void ConnectionLostWindowMediator::describe(Describe<ConnectionLostWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("connection", &ConnectionLostWindowMediator::connection_)
        .inject("notifications", &ConnectionLostWindowMediator::notifications_);
}

void ConnectionLostWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CONNECTION_LOST);
    popUp().addEventListener(stage::Event::TRIGGERED, {this, &ConnectionLostWindowMediator::reconnect});
}

void ConnectionLostWindowMediator::onOpen() {
    // The link may be back by the time the pop-up opens.
    if (connection_->connected()) return close();
    // A close planned during an earlier showing must not shut this one.
    cancelClose();
    popUp().setTexts(Texts::CONNECTION_SERVER, Texts::CONNECTION_LOST, Texts::CONNECT);
    popUp().showButton(0);
    connection_->addEventListener(NetEvent::CONNECT, {this, &ConnectionLostWindowMediator::onConnected});
    connection_->addEventListener(NetEvent::CLOSE, {this, &ConnectionLostWindowMediator::onLost});
}

void ConnectionLostWindowMediator::reconnect() {
    connection_->reconnect();
    notifications_->notify(Texts::TRY_CONNECT);
    popUp().hideButton();
    juggler_->delayCall(SHOW_DELAY, {this, [this] { popUp().showButton(); }});
    popUp().pulseDots();
}

void ConnectionLostWindowMediator::onConnected() {
    // Kept so that a loss within the three seconds can call it off.
    pendingClose_ = juggler_->delayCall(SHOW_DELAY, {this, [this] { close(); }});
    popUp().hideButton();
}

void ConnectionLostWindowMediator::onLost() {
    cancelClose();
    // Hiding first sets the alpha to 0, so the button fades in afresh even if it was in sight.
    popUp().hideButton();
    popUp().showButton();
}

void ConnectionLostWindowMediator::cancelClose() {
    if (pendingClose_) pendingClose_->stop();
}

}
