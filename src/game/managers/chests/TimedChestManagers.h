#pragma once

#include "game/managers/Fwd.h"

namespace game::managers {

/// A chest with two charges, which refill one after the other: charge 1 first, then charge 0.
/// Dispatches "change" on each word from the server, each opening, and each charge that becomes ready.
class TimedChestManager : public EventDispatcher {
public:
    static void describe(Describe<TimedChestManager>& type);

protected:
    static constexpr int CHARGES = 2;

    TimedChestManager(TimerManager& timer, ServerRequest& request, double period, double finishTime);

    /// Seconds until both charges are ready.
    double timeToFull() const;
    /// Seconds that the charge still has to fill; a whole period while it waits for its turn.
    double chargeTime(int index) const;
    int readyCount() const;
    bool isReady(int index) const { return chargeTime(index) <= 0; }
    void countDown(double seconds);
    void useCharge() { countDown(timeToFull() + period_); }

    Weak<ServerRequest> request_;

private:
    void onTick();

    Weak<TimerManager> timer_;
    double period_, finishTime_;
    int announcedCount_ = 0;
};

/// Until the server has spoken no charge is ready, and the times are NaN.
class FreeChestManager : public TimedChestManager {
public:
    static void describe(Describe<FreeChestManager>& type);

    FreeChestManager(TimerManager& timer, ServerRequest& request);

    static constexpr int count() { return CHARGES; }
    double getTime(int index) const { return chargeTime(index); }
    double remainingTime() const { return timeToFull(); }
    void update(double timeForFreeChest) { countDown(timeForFreeChest); }
    bool getAvailable(int index) const { return isReady(index); }
    /// The caller checks `available` first.
    void openChest();
    bool available() const { return availableCount() > 0; }
    int availableCount() const { return readyCount(); }
};

/// Takes crowns as well as a charge.
class CrownChestManager : public TimedChestManager {
public:
    static void describe(Describe<CrownChestManager>& type);

    CrownChestManager(TimerManager& timer, ServerRequest& request);

    static constexpr int count() { return CHARGES; }
    double getTime(int index) const { return chargeTime(index); }
    void update(int value, double remainingTime);
    /// The caller checks `available` first.
    void openChest();
    int availableCount() const { return readyCount(); }
    /// The crowns needed, and those collected.
    static constexpr int total() { return 10; }
    int current() const { return current_; }
    bool getAvailableTime(int index) const { return isReady(index); }
    bool available() const { return current_ == total() && availableCount() > 0; }
    double remainingTime() const { return timeToFull(); }

private:
    int current_ = 0;
};

}
