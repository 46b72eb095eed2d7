/*
 * Turns a battle, and what happened in one of its steps, into the JSON that the client reads. The
 * opening packet joins two sources: the record says who fights, the battle how things stand at its
 * current step. The actions of a step come in two forms, an object and a text appended to a
 * string, and a change to the shape of one has to be made in the other.
 */
#include "server/world/FightPackets.h"

#include "server/world/PlayerState.h"

namespace server {

namespace {

// `side` picks the same player from the contenders, the fighters and the battle. The deck is
// listed in the hand's order at the current step, and the lag is multiplied by `STEP_TIME` to turn
// steps into time.
JsonObject playerPayload(const World& world, const FightRecord& record, const Battle& battle, Side side) {
    const auto deckCard = [](const CardLevel& card) { return JsonObject{{"cardId", card.id}, {"level", card.level}}; };
    return {{"ownerId", record.contenders[side].ownerId},
            {"side", side},
            {"name", record.fighters[side].name},
            {"level", record.contenders[side].level},
            {"rating", record.fighters[side].rating},
            {"clanInfo", clanBadge(world, record.fighters[side].clanId)},
            {"elixir", battle.elixir(side)},
            {"deck", jsonList(battle.hand(side).order(battle.step()), deckCard)},
            {"deckLag", battle.hand(side).lag(battle.step()) * STEP_TIME}};
}

// An actor knows only its side, so the owner's id comes from the record.
JsonObject actorPayload(const FightRecord& record, const Actor& actor) {
    return {{"objectId", actor.id},
            {"ownerId", record.contenders[actor.side].ownerId},
            {"id", actor.card->id},
            {"level", actor.level},
            {"coords", toJson(Coords::of(actor.position))},
            {"hp", actor.hp},
            {"maxHp", actor.maxHp},
            {"deployTime", actor.card->deployTime},
            {"deployTimeLeft", actor.deployLeft}};
}

Json actionPayload(const actions::Action& action) {
    // Instantiated for each kind of action in the variant, so a new kind needs a `TYPE` and a
    // `toJson` that gives an object; `as_object` throws on anything else.
    const auto convert = [](const auto& record) {
        Json json = toJson(record);
        json.as_object()["actionType"] = record.TYPE;
        return json;
    };
    return std::visit(convert, action);
}

}

JsonObject fightInfoPayload(const World& world, const FightRecord& record, const Battle& battle, FightType type) {
    const auto player = [&](Side side) { return playerPayload(world, record, battle, side); };
    const auto actor = [&](const Actor& each) { return actorPayload(record, each); };
    return {{"id", record.id},
            {"type", static_cast<int>(type)},
            {"arenaLevel", record.arena},
            {"currentStep", battle.step()},
            // As of step 0: a client that joins later takes the steps it has missed off by itself.
            {"timeLeft", (REGULAR_STEPS + (battle.inExtraTime() ? EXTRA_STEPS : 0)) * STEP_TIME},
            {"isAdditionalTime", battle.inExtraTime()},
            {"elixirRegenerationSpeed", ELIXIR_INTERVAL},
            {"elixirRegenerationLeft", battle.elixirLeft()},
            {"players", jsonList(SIDES, player)},
            {"fightLocationInfo", JsonObject{{"actors", jsonList(battle.field().actors(), actor)}}}};
}

void appendActions(std::string& text, int step, const actions::List& happened) {
    text += "{\"step\":" + std::to_string(step) + ",\"actions\":";
    appendList(text, happened, [](std::string& text, const actions::Action& action) {
        std::visit(
            [&](const auto& record) {
                appendJson(text, record);
                // The type goes last, inside the record's braces.
                text.pop_back();
                // With its closing brace gone, an empty record is a lone `{` and takes no comma,
                // while `{"id":5` needs one to become `{"id":5,"actionType":...}`.
                if (text.back() != '{') text += ',';
                // Written without escaping, so a `TYPE` must not contain quotes or backslashes.
                text += "\"actionType\":\"" + std::string(record.TYPE) + "\"}";
            },
            action);
    });
    text += '}';
}

// `step` is the step in which the actions happened: `runStep` reads the number before it advances
// the battle.
JsonObject actionsPayload(int step, const actions::List& happened) {
    return {{"step", step}, {"actions", jsonList(happened, actionPayload)}};
}

}
