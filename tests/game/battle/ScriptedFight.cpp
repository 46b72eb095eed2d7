/*
 * Plays the server's part for a logged-in client: builds the packet that starts a fight, hands
 * steps of actions straight to the client's command handler, and reads back what the client
 * requested, logged and drew. A fight has to be loaded first, because the clock and the actors are
 * reached through its location. After that, spawn and setHp write their action as JSON text, act
 * puts it into the current step and runs that step, and pass lets time go by with empty steps.
 * Requests still travel to the test server, which is polled until they arrive.
 */
#include "game/battle/ScriptedFight.h"

#include "base/Json.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/modules/net/NetEventCommandHandler.h"
#include "game/net/ServerRequest.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/display/Container.h"
#include "stage/display/Shape.h"
#include "stage/text/TextLabel.h"

namespace tests {

using common::system::text::formatString;

namespace {

// An invisible container ends the search, since it hides its children's text as well.
bool showsText(const stage::DisplayObject& object, const std::string& text) {
    if (!object.visible()) return false;
    if (const auto* label = as<stage::TextLabel>(&object)) return label->text() == text;
    const auto* container = as<stage::Container>(&object);
    return container && std::any_of(container->children().begin(), container->children().end(),
                                    [&](const auto& child) { return showsText(*child, text); });
}

}

ScriptedFight::ScriptedFight() {
    player = &logIn();
}

Value ScriptedFight::fightInfo(const Setup& setup) const {
    Value deck = Value::array(), players = Value::array(), actors = Value::array();
    for (const int cardId : setup.deck)
        deck.push(Value::map({{"cardId", cardId}, {"level", 2}}));

    // The user's towers come first, so the ids run from 1 to 6 in the order of the Tower enum. A
    // watching user owns neither side, so the first player then gets ENEMY + 1 for an id.
    for (const bool own : {true, false}) {
        const int ownerId = !own ? ENEMY : setup.watching ? ENEMY + 1 : userId();
        const int side = own ? setup.side : 1 - setup.side;
        players.push(Value::map({{"ownerId", ownerId},
                                 {"side", side},
                                 {"name", own ? "Own" : "Enemy"},
                                 {"elixir", setup.elixir},
                                 {"deck", deck}}));
        for (Point place : {Point{900, 2900}, Point{350, 2550}, Point{1450, 2550}}) {
            const int cardId = place.x == 900 ? card::KING_TOWER : card::SIDE_TOWER;
            // The places are written for side 0. The enemy's towers mirror the user's, y 2900
            // becoming 300. For a user on side 1 the whole board is then turned by half, so the
            // own king goes from 900, 2900 to 900, 300.
            if (!own) place.y = 3200 - place.y;
            if (setup.side == 1) place = Point{1800, 3200} - place;
            actors.push(Value::map({{"objectId", actors.size() + 1},
                                    {"ownerId", ownerId},
                                    {"id", cardId},
                                    {"level", 1},
                                    {"coords", Value::map({{"x", place.x}, {"y", place.y}})},
                                    {"hp", 2400},
                                    {"maxHp", 2400}}));
        }
    }
    Value info = Value::map({{"id", 5},
                             {"type", setup.type},
                             {"arenaLevel", setup.arenaLevel},
                             {"currentStep", setup.currentStep},
                             {"timeLeft", setup.timeLeft},
                             {"elixirRegenerationSpeed", 2800},
                             {"elixirRegenerationLeft", 2800},
                             {"players", players},
                             {"fightLocationInfo", Value::map({{"actors", actors}})}});
    if (setup.isAdditionalTime) info.set("isAdditionalTime", true);
    return info;
}

void ScriptedFight::begin(const Setup& setup) {
    load(setup);
    pass(2.2);
}

void ScriptedFight::send(const std::string& packet, const Value& payload) const {
    player->get<game::NetEventCommandHandler>().dispatchFrame(Value::map({{packet, payload}}));
}

void ScriptedFight::queue(int step, std::string actions) const {
    // Each ' turns into ", so a text inside the actions cannot hold an apostrophe. An empty string
    // becomes an empty list, which is a step where nothing happens.
    std::replace(actions.begin(), actions.end(), '\'', '"');
    send("actions", Value::map({{"step", step}, {"actions", parseJson("[" + actions + "]")}}));
}

void ScriptedFight::act(const std::string& actions) const {
    queue(clock().step(), actions);
    clock().nextStep();
}

std::string ScriptedFight::spawnOf(int id, int cardId, int ownerId, Point serverPoint) const {
    return formatString("{'actionType':'actorSpawn', 'ownerId':{0}, 'actorId':{1}, 'level':1, 'hp':100, 'maxHp':100, "
                        "'objects':[{'id':{2}, 'coords':{'x':{3}, 'y':{4}}}]}",
                        ownerId, cardId, id, serverPoint.x, serverPoint.y);
}

LocationCard& ScriptedFight::spawn(int id, int cardId, int ownerId, Point serverPoint) const {
    act(spawnOf(id, cardId, ownerId, serverPoint));
    // The temporary Ref is gone after this line, so the reference lasts just as long as something
    // else keeps the card.
    return *Ref<LocationCard>(actor(id));
}

void ScriptedFight::setHp(int id, int amount, bool damaged) const {
    act(formatString("{'actionType':'actorChangeHp', 'objectId':{0}, 'amount':{1}, 'damaged':{2}}", id, amount,
                     damaged));
}

void ScriptedFight::pass(double seconds) const {
    constexpr double FRAME = 0.05;
    // Rounding keeps a quotient that falls a hair short of a whole number from losing a frame: 2.2
    // s are 44 frames.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        // The clock belongs to a loaded battle, so it can be asked only then. Each frame gets one
        // empty step ahead, which gives the clock a step to go on to.
        if (model().loaded()) queue(clock().step() + 1, "");
        frame(FRAME);
    }
}

std::vector<Value> ScriptedFight::sent(std::string_view name) {
    // Requests arrive in order, so once this one is there, all are.
    const std::size_t pings = requests("clientTime").size();
    // The count above was taken first, so an earlier clientTime is not mistaken for the arrival of
    // this one.
    player->get<game::ServerRequest>().clientTime();
    frame(0);
    while (requests("clientTime").size() == pings)
        server().poll(10);
    return requests(name);
}

int ScriptedFight::played(const std::string& sound) {
    // The bracket in front of the name keeps out longer names that merely end in the same way.
    return int(std::count_if(logLines().begin(), logLines().end(),
                             [&](const std::string& line) { return line.ends_with("] " + sound); }));
}

bool ScriptedFight::complains(std::string_view key) const {
    return showsText(player->get<game::INotificationView>().view(),
                     player->get<game::ILocalizeProvider>().localize(key));
}

const stage::DisplayObject* ScriptedFight::discAround(const stage::Container& layer, Point pixel) {
    constexpr double NEAR = 0.01;
    // Later children are drawn over earlier ones, so going backwards meets the topmost disc first.
    for (auto child = layer.children().rbegin(); child != layer.children().rend(); ++child) {
        const Point centre = (*child)->bounds().center();
        if (as<stage::Shape>(child->get()) && std::abs(centre.x - pixel.x) < NEAR &&
            std::abs(centre.y - pixel.y) < NEAR)
            return child->get();
    }
    return nullptr;
}

}
