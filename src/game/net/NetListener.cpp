/*
 * Ties each packet name to the command that handles it, and stands guard before them. The
 * constructor fills the table once. After that each packet enters through invoke(), which first
 * measures its lists against the bounds and passes it on to NetHandler only when none is exceeded.
 * A refused packet leaves its reason in two logs and changes nothing else.
 */
#include "game/net/NetListener.h"

#include "game/modules/net/NetLog.h"
#include "game/net/PacketBounds.h"
#include "game/net/commands/AuthCommands.h"
#include "game/net/commands/ClanCommands.h"
#include "game/net/commands/DataCommands.h"
#include "game/net/commands/FightCommands.h"
#include "game/net/commands/ItemCommands.h"
#include "game/net/commands/UserCommands.h"

namespace game::net {

void NetListener::describe(Describe<NetListener>& type) {
    type.base<NetHandler>();
}

NetListener::NetListener() {
    // A packet is known by its name alone, so a new one needs its constant in NetPacket and a line
    // here. If it carries lists, it needs an entry in the bounds table as well, for without one it
    // passes at whatever length.
    add(NetPacket::INITIALIZATION, make<InitializationCommand>());
    add(NetPacket::LANGUAGES, make<LocalizationCommand>());
    add(NetPacket::USER_INFO, make<UserInfoCommand>());
    add(NetPacket::OFFER, make<OfferCommand>());
    add(NetPacket::SHOP, make<ShopCommand>());
    add(NetPacket::SHOP_CARDS, make<ShopCardsCommand>());
    // Has no bound under its own name. The "chests" lists in the bounds table belong to
    // "initialization" and "shop".
    add(NetPacket::CHESTS, make<ChestsCommand>());
    add(NetPacket::CARDS, make<CardsCommand>());
    add(NetPacket::COMBAT_DECK, make<DeckCommand>());
    add(NetPacket::USER_AUTH_INFO, make<UserAuthInfoCommand>());
    add(NetPacket::USER_AUTH_STATE, make<UserAuthStateCommand>());
    add(NetPacket::FIGHT_INFO, make<FightInfoCommand>());
    add(NetPacket::ACTOR_SPAWN, make<ActorSpawnCommand>());
    add(NetPacket::ACTOR_ATTACK, make<ActorAttackCommand>());
    add(NetPacket::ACTOR_DIE, make<ActorDieCommand>());
    add(NetPacket::ACTOR_MOVE, make<ActorMoveCommand>());
    add(NetPacket::ACTOR_CHANGE_HP, make<ActorChangeHpCommand>());
    add(NetPacket::CHECK_SUMS, make<CheckSumsCommand>());
    // Carries a single step of a fight, while ACTIONS_LIST below carries the steps of a whole one.
    add(NetPacket::ACTIONS, make<ActionsCommand>());
    add(NetPacket::COMBAT_JOURNAL, make<CombatJournalCommand>());
    add(NetPacket::ACTIONS_LIST, make<ActionsListCommand>());
    add(NetPacket::UPDATE_ITEMS, make<UpdateItemsCommand>());
    add(NetPacket::CHEST_BOX, make<ChestBoxCommand>());
    add(NetPacket::OFFER_BOX, make<OfferBoxCommand>());
    add(NetPacket::TOP, make<TopCommand>());
    add(NetPacket::RESOURCES, make<ResourcesCommand>());
    add(NetPacket::FINISH_BATTLE, make<FinishBattleCommand>());
    add(NetPacket::RATING, make<RatingCommand>());
    add(NetPacket::EXPERIENCE, make<ExperienceCommand>());
    add(NetPacket::STATS, make<StatsCommand>());
    add(NetPacket::USER_ACHIEVE, make<UserAchievementsCommand>());
    add(NetPacket::ACHIEVE_UPDATE, make<AchievementsUpdateCommand>());
    add(NetPacket::TV_BATTLES, make<TVBattlesCommand>());
    add(NetPacket::USER_CLAN_INFO, make<UserClanInfoCommand>());
    add(NetPacket::CLAN_INFO, make<ClanInfoCommand>());
    add(NetPacket::CLAN_UPDATE, make<ClanUpdateCommand>());
    add(NetPacket::CLAN_INVITATION, make<ClanInvitationCommand>());
    add(NetPacket::CLAN_INVITATIONS, make<ClanInvitationsCommand>());
    add(NetPacket::CLAN_REMOVE_INVITATIONS, make<ClanRemoveInvitationsCommand>());
    add(NetPacket::CLAN_REQUEST, make<ClanRequestCommand>());
    add(NetPacket::CLAN_REQUESTS, make<ClanRequestsCommand>());
    add(NetPacket::CLAN_REMOVE_REQUEST, make<ClanRemoveRequestCommand>());
    add(NetPacket::CLAN_CARDS_REQUEST, make<ClanCardsRequestCommand>());
    add(NetPacket::CLAN_CARDS_REQUESTS, make<ClanCardsRequestsCommand>());
    add(NetPacket::CLAN_CARDS_DONATE, make<ClanCardsDonateCommand>());
    add(NetPacket::MAILS, make<MailsCommand>());
    add(NetPacket::CHAT_MESSAGES, make<ChatMessagesCommand>());
    add(NetPacket::CHAT_SYSTEM_MESSAGES, make<ChatSystemMessagesCommand>());
    // This is where a refused card is taken back; the command for the "useCard" error leaves that
    // to this packet.
    add(NetPacket::CANCEL_USE_CARD, make<CancelUseCardCommand>());
    add(NetPacket::CLANS, make<ClansCommand>());
    add(NetPacket::CHAT_MESSAGE, make<ChatMessageCommand>());
    add(NetPacket::CHAT_SYSTEM_MESSAGE, make<ChatSystemMessageCommand>());
    add(NetPacket::CLAN_RATING, make<ClanRatingCommand>());
    add(NetPacket::CLAN_CARDS_REQUEST_REMOVE, make<ClanCardsRequestRemoveCommand>());
    add(NetPacket::NOT_TRACKED_PURCHASES, make<NotTrackedPurchasesCommand>());
    add(NetPacket::PURCHASES_PROCESSED, make<PurchasesProcessedCommand>());
    add(NetPacket::OFFER_INFO, make<OfferInfoCommand>());
}

void NetListener::invoke(std::string_view key, const Value& value) {
    // Reports the first bound that is exceeded, so the message names one list even when several
    // are too long.
    if (const auto exceeded = exceededBound(key, value)) {
        const auto& [bound, count] = *exceeded;
        // For a "shopCards" packet with 25 cards this reads: its list cards holds 25 entries, and
        // 20 is the most, followed by the reason from the table.
        const std::string why = "its list " + std::string(bound->list) + " holds " + std::to_string(count) +
                                " entries, and " + std::to_string(bound->most) + " is the most (" +
                                std::string(bound->why) + ")";
        Log::warning("a \"" + std::string(key) + "\" packet is refused: " + why);
        NetLog::ReplaceReceived(key, "refused: " + why);
        // The packet is dropped whole and not cut to size: with 21 cards where 20 may come, none
        // of them is applied.
        return;
    }
    NetHandler::invoke(key, value);
}

}
