#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ChatPayloads.h"

#include <bitset>

namespace game::managers {

/// Dispatched on the `ChatManager`.
struct ChatEvent : EventOf<ChatEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view ADD_MESSAGES = "addMessages", ADD_MESSAGE = "addMessage";
    static constexpr std::string_view CLEAR_MESSAGES = "clearMessages";
    static constexpr std::string_view CLAN_CARDS_DONATE = "clanCardsDonate", REMOVE_CARDS_DONATE = "removeCardsDonate";

    /// Of `ADD_MESSAGES`: the whole timeline.
    RecordList<ChatMessageBase> messages() const;
    /// Of `ADD_MESSAGE`.
    Ref<ChatMessageBase> message() const { return data().as<ChatMessageBase>(); }
    /// Of `REMOVE_CARDS_DONATE`: whose request has ended.
    int senderId() const { return data().isNumber() ? data().toInt() : 0; }
};

/// The clan's chat: messages, notices and card requests on one timeline, and what has been given to each request.
///
/// The server sends the whole chat as three lists. The first of a new three empties the timeline, and the last
/// announces it. Only the server's packets change anything here, also after the player's own message or donation.
class ChatManager : public EventDispatcher {
public:
    static void describe(Describe<ChatManager>& type);

    /// Oldest first. Tell the kinds apart with `as<ChatMessage>()`; a card request always has its sender.
    const RecordList<ChatMessageBase>& getMessages() const { return timeline_; }
    int maxMessageLength() const;

    // The cards given to that player's open request: by everyone, and by the player himself.
    int getDonateCount(int userId) const { return valueAt(donated_, userId); }
    int getDonateByMe(int userId) const { return valueAt(donatedByMe_, userId); }
    /// Whether the player has given all that his arena allows in a day; true while he is in none.
    bool isMaxDayDonate() const;
    /// Also starts the wait until the next request.
    void requestCards(int cardId);

    void parseMessage(ChatMessage& message) { parseOne(message); }
    void parseMessages(const ChatMessages& messages) { parseList(MESSAGES, messages.items); }
    void parseSystemMessage(ChatSystemMessage& message) { parseOne(message); }
    void parseSystemMessages(const ChatSystemMessages& messages) { parseList(SYSTEM_MESSAGES, messages.items); }
    void parseCardRequest(ClanCardsRequest& data) { parseOne(data); }
    void parseCardRequests(const ClanCardsRequests& data) { parseList(REQUESTS, data.items); }
    void parseDonate(const ClanCardsDonate& data);
    /// The request stays on the timeline.
    void parseRemoveCardRequest(const ClanCardsRequestRemove& data);

private:
    enum List { MESSAGES, SYSTEM_MESSAGES, REQUESTS, LISTS };

    template <class Item>
    void parseList(List list, const RecordList<Item>& items) {
        parseList(list, RecordList<ChatMessageBase>(items.begin(), items.end()));
    }
    void parseList(List list, const RecordList<ChatMessageBase>& items);
    void parseOne(ChatMessageBase& item);
    bool take(ChatMessageBase& item);
    void countDonations(const ClanCardsRequest& request);
    void announce(std::string_view event, const Value& data = {});

    Weak<ServerRequest> request_;
    Weak<UserManager> user_;
    Weak<CardManager> cards_;
    Weak<DesignationRecordMap> designations_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<TimerManager> timer_;

    RecordList<ChatMessageBase> timeline_;
    std::bitset<LISTS> listsIn_;
    // By the id of the player who asks.
    std::map<int, int> donated_, donatedByMe_;
};

}
