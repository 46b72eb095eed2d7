/*
 * Names the fields of the clan chat's records and maps a system notice's type number to the key of
 * its text.
 */
#include "game/net/payloads/ChatPayloads.h"

namespace game::net {

DESCRIBE_RECORD(ChatMessage, time, text, sender)
DESCRIBE_RECORD(ChatMessages, items)
DESCRIBE_RECORD(ChatSystemMessage, time, type, userName, anotherUserName)
DESCRIBE_RECORD(ChatSystemMessages, items)
DESCRIBE_RECORD(ClanCardsRequestSender, id, name, level, status)
DESCRIBE_RECORD(ClanCardsDonat, id, count)
DESCRIBE_RECORD(ClanCardsRequest, sender, cardId, maxCards, time, donates)
DESCRIBE_RECORD(ClanCardsRequests, items)
DESCRIBE_RECORD(ClanCardsDonate, fromId, toId, cardId)
DESCRIBE_RECORD(ClanCardsRequestRemove, fromId)

std::string_view ChatSystemMessage::localizationKey() const {
    // Type 6 has no case, so like any other unlisted number it gives an empty view, which callers
    // can test with empty(). The keys are literals, so the view stays valid after the record is
    // gone.
    switch (type) {
    case 1: return "chat_clan_join";
    case 2: return "chat_clan_invite";
    case 3: return "chat_clan_accept";
    case 4: return "chat_clan_exit";
    case 5: return "chat_clan_kick";
    case 7: return "chat_clan_promote";
    case 8: return "chat_clan_demote";
    case 9: return "chat_clan_autodemot";
    case 10: return "chat_clan_autopromote";
    default: return {};
    }
}

}
