#pragma once

#include "game/locations/Location.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Skirmish.h"

namespace tests {

/// A client that is logged in, and watches a `Skirmish` that the test directs. The local server knows nothing of it.
class StagedFight : public Journey {
protected:
    static constexpr int BOTTOM = Skirmish::BOTTOM, TOP = Skirmish::TOP;

    void enter(const TestHostOptions& options = {});

    /// Loads a new skirmish, whose description `edit` may change first, and runs until its steps have begun.
    void stageFight(const std::function<void(Value& fightInfo)>& edit = {}, bool sturdy = false);

    /// The same for a replay, whose steps all come at once. `direct` sets the skirmish up before it is recorded.
    /// With `ofOthers`, the user played no part in that fight.
    void stageReplay(double seconds, const std::function<void()>& direct = {}, bool ofOthers = false);

    /// Runs frames, and keeps the client supplied with steps. It shows each step about a second after it was sent.
    void run(double seconds);
    /// False when the condition still does not hold after a minute of the battle.
    bool runUntil(const std::function<bool()>& condition);

    void receive(std::string_view packet, Value payload) const;

    game::Location& location() const;

    Player* player = nullptr;
    std::optional<Skirmish> skirmish;

private:
    void beginSkirmish(bool sturdy, bool ofOthers = false);

    int frames_ = 0;
};

}
