#pragma once

#include "game/view/screens/main/ui/clans/placeholders/ChatMessageMediators.h"

namespace game::view {

struct ChatSystemMessageType {
    static constexpr int NONE = 0, JOIN = 1, JOIN_BY_INVITE = 2, JOIN_REQUEST_ACCEPT = 3;
    static constexpr int LEAVE = 4, LEAVE_BY_KICK_USER = 5, LEAVE_BY_KICK_SYSTEM = 6;
    static constexpr int PROMOTE = 7, DEMOTED = 8, DEMOTED_BY_SYSTEM = 9, PROMOTE_TO_LEADER = 10;
};

/// Makes the row of one item of the chat.
class ChatMessageFabric : public Object {
public:
    static void describe(Describe<ChatMessageFabric>& type);

    /// Empty for what is not shown: a message from nobody, a notice of a silent type, and a request that is served or
    /// names an unknown card.
    Ref<ChatMessageMediatorBase> create(ChatMessageBase& item) const;

private:
    Ref<ChatMessageMediatorBase> createMessage(ChatMessage& message) const;
    Ref<ChatMessageMediatorBase> createNotice(const ChatSystemMessage& notice) const;
    Ref<ChatMessageMediatorBase> createRequest(const ClanCardsRequest& request) const;

    Weak<ViewKit> kit_;
    Weak<UserManager> user_;
    Weak<ChatManager> chat_;
    Weak<CardRecordMap> cardRecords_;
};

}
