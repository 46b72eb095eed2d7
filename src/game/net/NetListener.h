/*
 * Names the packets that the server sends and declares the handler that receives them. The
 * constants are the keys under which NetListener registers its commands, and the text inside each
 * is what an incoming packet is matched against. NetListener overrides invoke() to check a
 * packet's lists before the lookup in its base takes place.
 */
#pragma once

#include "game/modules/net/NetHandler.h"

namespace game::net {

/// The names of the server's packets. They are matched letter case and all.
struct NetPacket : Packet {
    // The bounds table in PacketBounds.cpp spells these names again as literals of its own. A text
    // that is changed here alone leaves its packet without bounds, and nothing reports it.
    static constexpr Packet INITIALIZATION{"initialization"};
    static constexpr Packet LANGUAGES{"languages"};
    static constexpr Packet USER_INFO{"userInfo"};
    static constexpr Packet OFFER{"offer"};
    static constexpr Packet SHOP{"shop"};
    static constexpr Packet SHOP_CARDS{"shopCards"};
    static constexpr Packet CHESTS{"chests"};
    static constexpr Packet CARDS{"cards"};
    static constexpr Packet COMBAT_DECK{"combatDeck"};
    static constexpr Packet USER_AUTH_INFO{"userAuthInfo"};
    static constexpr Packet USER_AUTH_STATE{"userAuthState"};
    static constexpr Packet FIGHT_INFO{"fightInfo"};
    static constexpr Packet ACTOR_SPAWN{"actorSpawn"};
    static constexpr Packet ACTOR_ATTACK{"actorAttack"};
    static constexpr Packet ACTOR_DIE{"actorDie"};
    static constexpr Packet ACTOR_MOVE{"actorMove"};
    static constexpr Packet ACTOR_CHANGE_HP{"actorChangeHp"};
    static constexpr Packet CHECK_SUMS{"checkSums"};
    // One step of a fight. In "actionsList" each entry of the outer list holds such an "actions"
    // list in turn.
    static constexpr Packet ACTIONS{"actions"};
    static constexpr Packet COMBAT_JOURNAL{"combatJournal"};
    static constexpr Packet ACTIONS_LIST{"actionsList"};
    static constexpr Packet UPDATE_ITEMS{"updateItems"};
    // Shares its bounds with "offerBox": one entry in the table serves both names.
    static constexpr Packet CHEST_BOX{"chestBox"};
    static constexpr Packet OFFER_BOX{"offerBox"};
    static constexpr Packet TOP{"top"};
    static constexpr Packet RESOURCES{"resources"};
    static constexpr Packet FINISH_BATTLE{"finishBattle"};
    static constexpr Packet RATING{"rating"};
    static constexpr Packet EXPERIENCE{"experience"};
    static constexpr Packet STATS{"stats"};
    // The constant is shorter than the text. The bounds table goes by the text,
    // "userAchievements".
    static constexpr Packet USER_ACHIEVE{"userAchievements"};
    static constexpr Packet ACHIEVE_UPDATE{"achievementsUpdate"};
    // Starts with capitals, unlike the other names, and has to stay so to match.
    static constexpr Packet TV_BATTLES{"TVBattles"};
    static constexpr Packet USER_CLAN_INFO{"userClanInfo"};
    static constexpr Packet CLAN_INFO{"clanInfo"};
    static constexpr Packet CLAN_UPDATE{"clanUpdate"};
    static constexpr Packet CLAN_INVITATION{"clanInvitation"};
    static constexpr Packet CLAN_INVITATIONS{"clanInvitations"};
    static constexpr Packet CLAN_REMOVE_INVITATIONS{"clanRemoveInvitations"};
    static constexpr Packet CLAN_REQUEST{"clanRequest"};
    static constexpr Packet CLAN_REQUESTS{"clanRequests"};
    // Differs from "clanCardsRequestRemove" below in subject and in word order; each has its own
    // command.
    static constexpr Packet CLAN_REMOVE_REQUEST{"clanRemoveRequest"};
    static constexpr Packet CLAN_CARDS_REQUEST{"clanCardsRequest"};
    static constexpr Packet CLAN_CARDS_REQUESTS{"clanCardsRequests"};
    static constexpr Packet CLAN_CARDS_DONATE{"clanCardsDonate"};
    static constexpr Packet MAILS{"mails"};
    // The plural packets carry a bounded list of items; "chatMessage" and "chatSystemMessage" have
    // no bound.
    static constexpr Packet CHAT_MESSAGES{"chatMessages"};
    static constexpr Packet CHAT_SYSTEM_MESSAGES{"chatSystemMessages"};
    static constexpr Packet CANCEL_USE_CARD{"cancelUseCard"};
    static constexpr Packet CLANS{"clans"};
    static constexpr Packet CHAT_MESSAGE{"chatMessage"};
    static constexpr Packet CHAT_SYSTEM_MESSAGE{"chatSystemMessage"};
    static constexpr Packet CLAN_RATING{"clanRating"};
    static constexpr Packet CLAN_CARDS_REQUEST_REMOVE{"clanCardsRequestRemove"};
    static constexpr Packet NOT_TRACKED_PURCHASES{"notTrackedPurchases"};
    static constexpr Packet PURCHASES_PROCESSED{"purchasesProcessed"};
    static constexpr Packet OFFER_INFO{"offerInfo"};
};

/// The table of the server's packets and their handlers.
class NetListener : public NetHandler {
public:
    static void describe(Describe<NetListener>& type);

    // Registers a command for each name above, so the table is complete before the first invoke().
    NetListener();

    /// A packet with a list beyond its bound reaches no handler.
    void invoke(std::string_view key, const Value& value) override;
};

}
