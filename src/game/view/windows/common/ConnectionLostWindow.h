#pragma once

#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/common/PromptWindowView.h"

namespace game::modules {
class ISocketConnection;
}

namespace game::view {

class NotificationManager;

/// While an attempt is under way, a row of dots pulses in the place of the button.
class ConnectionLostWindowView : public PromptWindowView {
public:
    static void describe(Describe<ConnectionLostWindowView>& type);

    static constexpr double FADE_TIME = 1;

    using PromptWindowView::PromptWindowView;

    void hideButton();
    /// It takes touches at once, and the dots go out.
    void showButton(double fadeSeconds = FADE_TIME);
    void pulseDots();

protected:
    bool buttonGlows() const override { return false; }

private:
    Weak<Tween> fade_;
};

/// The player's way back to the server: nothing retries by itself. It closes shortly after the link is back.
class ConnectionLostWindowMediator : public WindowMediator {
public:
    /// For so many seconds the button stays away after a press, and the pop-up stays after "connect".
    static constexpr double SHOW_DELAY = 3;

    static void describe(Describe<ConnectionLostWindowMediator>& type);

    ConnectionLostWindowMediator() { setCloseByBackground(false); }

private:
    void onMediate() override;
    void onOpen() override;
    void reconnect();
    void onConnected();
    void onLost();
    void cancelClose();
    ConnectionLostWindowView& popUp() const { return view<ConnectionLostWindowView>(); }

    Weak<ISocketConnection> connection_;
    Weak<NotificationManager> notifications_;
    Weak<Tween> pendingClose_;
};

}
