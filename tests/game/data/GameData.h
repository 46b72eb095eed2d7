#pragma once

#include "game/managers/Fwd.h"
#include "journeys/support/ScriptedServer.h"

namespace tests {

/// A client that has logged in as player 7, and holds a small set of tables.
///
/// Cards: 1 to 3 common, 4 rare, 5 epic, 9 hidden. Arenas 0, 1, 2 from rating 0, 300, 600.
/// Chests: 1 takes three hours, 2 no time.
class GameData : public ScriptedServer {
protected:
    static const char* const TABLES;

    void SetUp() override;

    /// Starts the client and logs it in, but sends it no data.
    void start(const TestHostOptions& options = {});
    void reconnect();

    template <class T>
    T& get() const {
        return player->get<T>();
    }

    /// Hands the client one packet.
    void receive(std::string_view name, std::string_view payload) const;
    /// One frame, that many seconds long.
    void pass(double seconds) { player->step(seconds * 1000); }

    /// The managers' events since the last call: "cards.levelChange decks.change".
    std::string takeEvents() { return std::exchange(events_, {}); }
    /// The requests since the last call: `selectDeck{"index":1} openFreeChest`.
    std::string takeSent();
    /// What the reward screens were given since the last call: "card 4 box 1".
    std::string takeShown() { return std::exchange(shown_, {}); }
    /// Drops all three.
    void forget();

private:
    void watchManagers();
    void replaceViews();

    std::string events_, shown_;
};

/// Gives the tests of a suite a client without tables.
class BareGameData : public GameData {
    void SetUp() override {}
};

}
