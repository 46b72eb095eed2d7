#pragma once

#include "game/net/payloads/ClanPayloads.h"

namespace game::net {

/// An item of the clan chat's timeline.
struct ChatMessageBase : Object {
    int getTime() const { return time; }

    /// It arrives as an age in seconds. The chat turns it into the second at which the item was sent, by the
    /// `TimerManager`'s clock: negative for what is older than this run.
    int time = 0;
};

struct ChatMessage : ChatMessageBase {
    static void describe(Describe<ChatMessage>& type);

    std::string text;
    /// Empty when the server names none.
    Ref<ShortPlayerClanInfo> sender;
};

struct ChatMessages : Object {
    static void describe(Describe<ChatMessages>& type);

    RecordList<ChatMessage> items;
};

struct ChatSystemMessage : ChatMessageBase {
    static void describe(Describe<ChatSystemMessage>& type);

    /// The notice's text, with "{0}" and "{1}" for the two names. Empty for a type that is not shown.
    std::string_view localizationKey() const;

    int type = 0;
    std::string userName, anotherUserName;
};

struct ChatSystemMessages : Object {
    static void describe(Describe<ChatSystemMessages>& type);

    RecordList<ChatSystemMessage> items;
};

struct ClanCardsRequestSender : Object {
    static void describe(Describe<ClanCardsRequestSender>& type);

    int id = 0, level = 0, status = 0;
    std::string name;
};

/// What one player has given to a request.
struct ClanCardsDonat : Object {
    static void describe(Describe<ClanCardsDonat>& type);

    int id = 0, count = 0;
};

/// A player has at most one open.
struct ClanCardsRequest : ChatMessageBase {
    static void describe(Describe<ClanCardsRequest>& type);

    Ref<ClanCardsRequestSender> sender;
    int cardId = 0, maxCards = 0;
    std::optional<RecordList<ClanCardsDonat>> donates;
};

struct ClanCardsRequests : Object {
    static void describe(Describe<ClanCardsRequests>& type);

    RecordList<ClanCardsRequest> items;
};

/// One card has been given.
struct ClanCardsDonate : Object {
    static void describe(Describe<ClanCardsDonate>& type);

    int fromId = 0, toId = 0, cardId = 0;
};

struct ClanCardsRequestRemove : Object {
    static void describe(Describe<ClanCardsRequestRemove>& type);

    /// Whose request ends.
    int fromId = 0;
};

}
