/*
 * Feeds a client a fight that a local Skirmish plays. Staging logs in if need be, makes a fresh
 * skirmish and sends its description; run then sends a step before every sixth frame once the
 * location is loaded, while a replay gets its steps beforehand in one packet.
 */
#include "journeys/support/StagedFight.h"

#include "game/locations/LocationModel.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/net/NetEventCommandHandler.h"

namespace tests {

namespace {

constexpr int FRAMES_A_SECOND = 60, FRAMES_A_STEP = 6;

}

void StagedFight::enter(const TestHostOptions& options) {
    player = &logIn(options);
    player->play(1.5);
}

void StagedFight::beginSkirmish(bool sturdy, bool ofOthers) {
    if (!player) enter();
    const int userId = player->get<game::UserManager>().id;
    // For a fight of others the bottom side gets another id: user 5 becomes 5 + 7 + 1 = 13, so
    // neither side is the user.
    skirmish.emplace(ofOthers ? userId + Skirmish::OPPONENT_ID + 1 : userId, sturdy);
}

void StagedFight::stageFight(const std::function<void(Value&)>& edit, bool sturdy) {
    beginSkirmish(sturdy);
    Value info = skirmish->fightInfo();
    if (edit) edit(info);
    receive("fightInfo", info);
    run(1.2);
}

void StagedFight::stageReplay(double seconds, const std::function<void()>& direct, bool ofOthers) {
    beginSkirmish(false, ofOthers);
    receive("fightInfo", skirmish->fightInfo(game::FightType::REPLAY));
    if (direct) direct();
    Value steps;
    // Ten steps make a second, so 2.5 seconds record steps 0 to 24.
    while (skirmish->step() * FRAMES_A_STEP < seconds * FRAMES_A_SECOND)
        steps.push(skirmish->advance());
    receive("actionsList", Value::map().set("actions", steps));
    run(1.2);
}

void StagedFight::run(double seconds) {
    for (int left = toInt(std::round(seconds * FRAMES_A_SECOND)); left > 0; --left) {
        // The count goes on between calls and while loading, so runUntil, which runs single
        // frames, still sends one step in six.
        if (frames_++ % FRAMES_A_STEP == 0 && player->get<game::ILocationModel>().loaded() && !location().isReplay())
            receive("actions", skirmish->advance());
        player->step();
    }
}

bool StagedFight::runUntil(const std::function<bool()>& condition) {
    for (int left = 60 * FRAMES_A_SECOND; left > 0 && !condition(); --left)
        run(1.0 / FRAMES_A_SECOND);
    return condition();
}

void StagedFight::receive(std::string_view packet, Value payload) const {
    player->get<game::NetEventCommandHandler>().dispatchFrame(Value::map().set(packet, std::move(payload)));
}

game::Location& StagedFight::location() const {
    return *Ref<game::Location>(player->get<game::ILocationModel>().location());
}

}
