#pragma once

#include "game/view/screens/main/ui/clans/chat/ChatEnterMessageMediator.h"

namespace game::view {

class NotificationManager;

/// The bar under the chat, which gives way to the message entry, and its button that asks the clan for cards.
class ChatFooterMediator : public Object {
public:
    static void describe(Describe<ChatFooterMediator>& type);

    static constexpr double ANIM_TIME = 0.25;

    /// Wires the footer and its entry, and follows the waits from now on.
    void initialize(const Elements& footer);

private:
    /// What keeps the player from asking for cards, and for how many seconds more.
    struct Wait {
        const char* notice;
        double seconds;
    };

    /// By the waits that the last `validateRequestButton` read. The button's look counts the first wait only while the
    /// player's clan record is there.
    std::optional<Wait> currentWait(bool byTheLook = false) const;
    void validateRequestButton();
    void onTick();
    void onRequestTap() const;
    Tween& slideBarTo(double y) const;

    Weak<DesignationRecordMap> designations_;
    Weak<TimerManager> timer_;
    Weak<UserManager> user_;
    Weak<ClanManager> clans_;
    Weak<NotificationManager> notifications_;
    Weak<WindowsManager> windows_;
    Elements bar_;
    Ref<ChatEnterMessageMediator> entry_;
    Ref<Tween> slide_;
    /// In whole seconds, from the server's designations.
    int timeInClanForFirstCardsRequest_ = 0, timeBetweenCardsRequest_ = 0;
};

}
