#pragma once

#include "game/battle/Seat.h"
#include "game/locations/fights/info/FightInfo.h"

namespace tests {

/// Cards of the server's table.
namespace card {
constexpr int SWORDSMAN = 1, HARPOONERS = 2, GIANT_CRAB = 4, BOMBER = 6, CANNON = 31;
constexpr int FIRE_BALL = 52, LIGHTNING = 56, FREEZE = 57, MIRROR = 60, SIDE_TOWER = 101, KING_TOWER = 102;
}

/// A logged-in client, in a fight whose packets the test writes. The server only hears the requests.
class ScriptedFight : public Journey, public Seat {
protected:
    static constexpr int ENEMY = 7;
    /// The towers' ids, as the user sees them.
    enum Tower { OWN_KING = 1, OWN_LEFT, OWN_RIGHT, ENEMY_KING, ENEMY_LEFT, ENEMY_RIGHT };

    struct Setup {
        int type = FightType::BATTLE;
        int side = 0;
        int currentStep = 0, timeLeft = 180'000, elixir = 10, arenaLevel = 1;
        /// Joined in extra time. Otherwise the key is left out, as the server does.
        bool isAdditionalTime = false;
        /// The user only looks on, at two others.
        bool watching = false;
        std::vector<int> deck{card::SWORDSMAN,  card::CANNON,     card::FIRE_BALL, card::MIRROR,
                              card::GIANT_CRAB, card::HARPOONERS, card::BOMBER,    card::FREEZE};
    };

    ScriptedFight();

    Value fightInfo(const Setup& setup) const;
    void load(const Setup& setup) { send("fightInfo", fightInfo(setup)); }
    /// Loads it, and waits until the hand takes touches.
    void begin(const Setup& setup);
    void begin() { begin(Setup()); }

    void send(const std::string& packet, const Value& payload) const;
    /// `actions` is a list in JSON, without its brackets and with ' for ".
    void queue(int step, std::string actions) const;
    /// Runs the next step at once with those actions in it. No time passes but for what follows the steps.
    void act(const std::string& actions) const;
    std::string spawnOf(int id, int cardId, int ownerId, Point serverPoint) const;
    LocationCard& spawn(int id, int cardId, int ownerId, Point serverPoint) const;
    void setHp(int id, int amount, bool damaged = true) const;
    LocationCard* actor(int id) const { return get<LocationActorManager>().getById(id); }

    /// One frame of the client alone.
    void frame(double seconds) const { player->TestHost::step(seconds * 1000); }
    /// Frames of 0.05 s, while the server keeps saying that nothing happens.
    void pass(double seconds) const;

    /// The requests of that name so far. The server, which knows of no fight, refuses every card.
    std::vector<Value> sent(std::string_view name);
    /// How often that sound has been started.
    static int played(const std::string& sound);
    /// Whether the line that fades over the screen is that text.
    bool complains(std::string_view key) const;
    /// The topmost radius disc drawn on the layer around that pixel of the board; null when there is none.
    static const stage::DisplayObject* discAround(const stage::Container& layer, Point pixel);
};

}
