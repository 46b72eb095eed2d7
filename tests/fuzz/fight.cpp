// The actions of a step, sent into a battle that is under way. The input is the payload of "actions".

#include "base/Json.h"
#include "game/locations/LocationModel.h"
#include "game/managers/user/UserManager.h"
#include "journeys/support/Skirmish.h"
#include "support/Target.h"
#include "support/Victim.h"

namespace {

using tests::Skirmish;

constexpr int STEPS_A_BATTLE = 300;
/// A brawler, a flyer, a shooter and a spawner.
constexpr const char* ARMY[] = {"fighter_1", "dragon_1", "shooter_4", "shaman_4"};

std::optional<Skirmish> skirmish;

void send(tests::Victim& victim, std::string_view packet, const Value& payload) {
    victim.receiveFrame(toJson(Value::map().set(packet, payload)));
}

void beginBattle(tests::Victim& victim) {
    skirmish.emplace(victim.get<game::UserManager>().id, true);
    send(victim, "fightInfo", skirmish->fightInfo());
    for (const char* card : ARMY) {
        skirmish->deploy(card, Skirmish::BOTTOM, 3.5, 13);
        skirmish->deploy(card, Skirmish::TOP, 3.5, 19);
    }
    while (skirmish->step() < 30) {
        send(victim, "actions", skirmish->advance());
        victim.play(0.1);
    }
}

}

void fuzz(std::string_view input) {
    Value payload;
    try {
        payload = parseJson(input);
    } catch (const SyntaxError&) {
        return;
    }
    tests::Victim& victim = tests::Victim::next(10 * STEPS_A_BATTLE);
    if (victim.inputsTaken() % STEPS_A_BATTLE == 0 || !victim.get<game::ILocationModel>().loaded()) beginBattle(victim);

    // The input's step counts from the battle's own.
    const Value genuine = skirmish->advance();
    send(victim, "actions", genuine);
    send(victim, "actions", payload.set("step", genuine["step"].toNumber() + payload["step"].toNumber()));
    victim.play(0.1);
}
