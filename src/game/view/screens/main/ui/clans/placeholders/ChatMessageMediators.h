#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ChatPayloads.h"
#include "game/view/kit/RowList.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatEvent.h"

namespace game::view {

/// On a card request's row, when one of its buttons is tapped; no data.
struct DonateMessageEvent : EventOf<DonateMessageEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view DONATE_TRIGGER = "donateEvent";
    static constexpr std::string_view INFO_TRIGGER = "infoEvent";
};

/// One row of the clan's chat. It shows one item for its whole life, and listens for as long as it lives.
class ChatMessageMediatorBase : public ListRow {
public:
    static void describe(Describe<ChatMessageMediatorBase>& type);

    /// Younger items do not show their age.
    static constexpr double MIN_TIME = 120;

    using ListRow::ListRow;

    /// Fills the row. Runs once, after injection.
    virtual void initialize() = 0;
    /// Who asks for cards; 0 in any other row.
    virtual int requesterId() const { return 0; }

protected:
    /// "You" for the player himself.
    void showSender(Elements::Path path, int userId, const std::string& name) const;
    /// Keeps the text "time" at the item's age.
    void followAge(const ChatMessageBase& item);

    Weak<UserManager> user_;
    Weak<ChatManager> chat_;

private:
    void updateTime();

    Weak<TimerManager> timer_;
    int sentAt_ = 0, shownMinutes_ = -1;
};

/// What a member has said, on a bubble that grows with it.
class ChatMessageMediator : public ChatMessageMediatorBase {
public:
    static void describe(Describe<ChatMessageMediator>& type);

    ChatMessageMediator(Elements layout, ChatMessage& message)
        : ChatMessageMediatorBase(std::move(layout)), message_(&message) {}

    void initialize() override;

private:
    void fitBubble() const;

    Ref<ChatMessage> message_;
};

/// One line on a member who has come, gone or changed his rank.
class ChatNoticeMediator : public ChatMessageMediatorBase {
public:
    static void describe(Describe<ChatNoticeMediator>& type);

    /// The names stand for "{0}" and, if there are two, "{1}".
    ChatNoticeMediator(Elements layout, std::string_view textKey, std::vector<std::string> names)
        : ChatMessageMediatorBase(std::move(layout)), textKey_(textKey), names_(std::move(names)) {}

    void initialize() override;

private:
    std::string textKey_;
    std::vector<std::string> names_;
};

}
