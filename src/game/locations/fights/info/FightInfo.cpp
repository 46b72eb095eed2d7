/*
 * Ties the members of the fight's state to the field names under which the server's data carries
 * them. The types nest: a fight holds its players and one location info, a player holds a list of
 * deck cards, and the location info holds the actors on the board. The string is the outside name
 * and the pointer picks the member, so a member can be renamed freely while its string has to stay
 * as the server spells it.
 */
#include "game/locations/fights/info/FightInfo.h"

#include "game/net/payloads/ClanPayloads.h"
#include "game/records/Record.h"

namespace game::locations {

void FightInfoDeckCard::describe(Describe<FightInfoDeckCard>& type) {
    type.field("cardId", &FightInfoDeckCard::cardId).field("level", &FightInfoDeckCard::level);
}

void PlayerFightInfo::describe(Describe<PlayerFightInfo>& type) {
    type.field("ownerId", &PlayerFightInfo::ownerId)
        .field("deck", &PlayerFightInfo::deck)
        .field("deckLag", &PlayerFightInfo::deckLag)
        .field("elixir", &PlayerFightInfo::elixir)
        .field("name", &PlayerFightInfo::name)
        .field("level", &PlayerFightInfo::level)
        .field("rating", &PlayerFightInfo::rating)
        .field("clanInfo", &PlayerFightInfo::clanInfo)
        .field("side", &PlayerFightInfo::side);
}

void FightActor::describe(Describe<FightActor>& type) {
    type.field("objectId", &FightActor::objectId)
        .field("ownerId", &FightActor::ownerId)
        .field("id", &FightActor::id)
        .field("level", &FightActor::level)
        .field("coords", &FightActor::coords)
        .field("hp", &FightActor::hp)
        .field("maxHp", &FightActor::maxHp)
        .field("deployTime", &FightActor::deployTime)
        .field("deployTimeLeft", &FightActor::deployTimeLeft);
}

void FightLocationInfo::describe(Describe<FightLocationInfo>& type) {
    type.field("actors", &FightLocationInfo::actors);
}

// `timeLeft` counts from step 0 and not from `currentStep`, so for a fight joined at step 40 it
// isn't yet the time that remains.
void FightInfo::describe(Describe<FightInfo>& type) {
    type.field("id", &FightInfo::id)
        .field("arenaLevel", &FightInfo::arenaLevel)
        .field("type", &FightInfo::type)
        .field("currentStep", &FightInfo::currentStep)
        .field("elixirRegenerationSpeed", &FightInfo::elixirRegenerationSpeed)
        .field("elixirRegenerationLeft", &FightInfo::elixirRegenerationLeft)
        .field("timeLeft", &FightInfo::timeLeft)
        .field("isAdditionalTime", &FightInfo::isAdditionalTime)
        .field("players", &FightInfo::players)
        .field("fightLocationInfo", &FightInfo::fightLocationInfo);
}

}
