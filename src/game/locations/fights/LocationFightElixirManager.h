#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// The players' elixir, and the countdown to the next point. Only the server gives points: the countdown just shows
/// when one is due. It announces `ElixirEvent`s.
class LocationFightElixirManager : public LocationManager {
public:
    static void describe(Describe<LocationFightElixirManager>& type);

    /// With this many seconds left, elixir comes that many times as fast.
    static constexpr double REMAINING_MIN = 60, ELIXIR_MULTIPLY = 2;

    /// What counts as full. Nothing holds a player's elixir to it, or above 0.
    int total() const;
    int getElixir(int ownerId) const;
    /// Announces nothing.
    void update(int ownerId, int elixir) { elixir_[ownerId] = elixir; }
    void addElixir(int ownerId, int elixir = 1) { change(ownerId, elixir, ElixirEvent::ADD); }
    void removeElixir(int ownerId, int elixir) { change(ownerId, -double(elixir), ElixirEvent::REMOVE); }
    /// A mirror costs one more than the card that it would repeat.
    int getNeedElixirByCard(int ownerId, int cardId) const;
    // By what the card costs at this moment.
    void addElixirByCard(int ownerId, int cardId) { addElixir(ownerId, getNeedElixirByCard(ownerId, cardId)); }
    void removeElixirByCard(int ownerId, int cardId) { removeElixir(ownerId, getNeedElixirByCard(ownerId, cardId)); }

    /// In milliseconds.
    void setup(int elixirRegenerationSpeed, int elixirRegenerationLeft);
    double elixirRegenerationSpeed() const { return period_; }
    double elixirRegenerationLeft() const { return countdown_; }
    double percentToNextOne() const;
    /// The next point is so near that it may be spent already.
    bool availableTimeToSpawn() const;
    void resetRegeneration() { countdown_ = period_; }
    void advanceTime(double time);

private:
    void initialize() override;
    void deinitialize() override { elixir_.clear(); }
    void onLoaded();
    void onPostStep(const StepEvent& event) { advanceTime(event.time()); }
    void change(int ownerId, double by, std::string_view key);

    Weak<CardRecordMap> cardRecordMap_;
    Weak<LocationFightManager> fightManager_;
    Weak<LocationDeckManager> deckManager_;
    std::map<int, int> elixir_;
    double period_ = 0, countdown_ = 0;
};

}
