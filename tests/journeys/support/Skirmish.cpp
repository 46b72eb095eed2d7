/*
 * Plays a fight on a server field without a server, and writes what a client must be told of it.
 * The constructor raises the towers of both sides; fightInfo then describes the actors that stand
 * on the field at that moment. Deployments and surrenders go straight to the field, and advance
 * runs one step and packs the actions that came of it.
 */
#include "journeys/support/Skirmish.h"

#include "base/Json.h"
#include "server/battle/Field.h"
#include "server/rules/Rules.h"
#include "server/world/FightPackets.h"

namespace tests {

using server::JsonArray, server::JsonObject;

namespace {

constexpr int STURDY_HP = 1'000'000;

server::Rules rulesFor(bool sturdy) {
    server::Rules rules(std::filesystem::path(GULLHAVEN_SERVER_CONTENT) / "tables");
    // A card without hit points stays without them.
    for (server::Card& card : rules.cards)
        if (sturdy && card.hp > 0) card.hp = STURDY_HP;
    return rules;
}

Value valueOf(const JsonObject& object) {
    return parseJson(boost::json::serialize(object));
}

JsonObject playerOf(int ownerId, int side, const char* name) {
    JsonArray deck;
    for (int cardId = 1; cardId <= server::DECK_SIZE; ++cardId)
        deck.push_back(JsonObject{{"cardId", cardId}, {"level", 1}});
    return {{"ownerId", ownerId}, {"side", side}, {"name", name}, {"level", 1},
            {"rating", 420},      {"elixir", 5},  {"deck", deck}};
}

}

struct Skirmish::Parts {
    Parts(int userId, bool sturdy) : rules(rulesFor(sturdy)), field(rules, {userId, OPPONENT_ID}) {}

    // The field is built from the rules, so they have to be declared before it.
    server::Rules rules;
    server::Field field;
};

Skirmish::Skirmish(int userId, bool sturdy) : parts_(std::make_unique<Parts>(userId, sturdy)), userId_(userId) {
    for (const int side : {BOTTOM, TOP})
        parts_->field.raiseTowers(side, 1, 100);
    // Empties what raising the towers has left, so that the first packet of actions starts clean.
    parts_->field.takeActions();
}

// Stands here because the unique_ptr can delete Parts only where that type is complete.
Skirmish::~Skirmish() = default;

Value Skirmish::fightInfo(int type, int arena) const {
    JsonArray actors;
    for (const server::Actor& actor : parts_->field.actors())
        actors.push_back(JsonObject{{"objectId", actor.id},
                                    {"ownerId", actor.side == BOTTOM ? userId_ : OPPONENT_ID},
                                    {"id", actor.card->id},
                                    {"level", actor.level},
                                    {"coords", toJson(server::Coords::of(actor.position))},
                                    {"hp", actor.hp},
                                    {"maxHp", actor.maxHp}});
    return valueOf(
        {{"id", 1},
         {"type", type},
         {"arenaLevel", arena},
         {"timeLeft", 180'000},
         {"elixirRegenerationSpeed", 2800},
         {"elixirRegenerationLeft", 2800},
         {"players", JsonArray{playerOf(userId_, BOTTOM, "Skipper"), playerOf(OPPONENT_ID, TOP, "Old Salt")}},
         {"fightLocationInfo", JsonObject{{"actors", actors}}}});
}

void Skirmish::deploy(std::string_view source, int side, double x, double y) {
    // Cells become field units, 100 to a cell: (9, 4.5) goes in as (900, 450).
    for (const server::Card& card : parts_->rules.cards)
        if (card.source == source) return parts_->field.deploy({&card, 1, side}, {x * 100, y * 100});
    throw std::invalid_argument("no card has the source " + std::string(source));
}

void Skirmish::surrender(int side) {
    parts_->field.surrender(side);
}

Value Skirmish::advance() {
    parts_->field.advance();
    // The packet bears the number of the step just run, so the first call answers step 0 and
    // leaves step() at 1.
    return valueOf(server::actionsPayload(step_++, parts_->field.takeActions()));
}

}
