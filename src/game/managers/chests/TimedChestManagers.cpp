/*
 * Derives the state of both charges from a single finish time, the moment when the two are full.
 * Using a charge moves that moment one period later, and the server's word replaces it. Ticks
 * compare the number of ready charges with the last one announced, so listeners hear of a change
 * in the count and not of each tick.
 */
#include "game/managers/chests/TimedChestManagers.h"

#include "game/managers/timers/TimerManager.h"
#include "game/net/ServerRequest.h"
#include "game/utils/Math2.h"

namespace game::managers {

namespace {

constexpr double HOUR = 3600, FREE_PERIOD = 4 * HOUR, CROWN_PERIOD = 24 * HOUR;

}

void TimedChestManager::describe(Describe<TimedChestManager>& type) {
    type.base<EventDispatcher>();
}

TimedChestManager::TimedChestManager(TimerManager& timer, ServerRequest& request, double period, double finishTime)
    : request_(request), timer_(timer), period_(period), finishTime_(finishTime) {}

double TimedChestManager::timeToFull() const {
    return timer_->timeUntil(finishTime_);
}

double TimedChestManager::chargeTime(int index) const {
    // With a period of 4 hours and 5 hours to full, charge 1 has 1 hour left and charge 0 a whole
    // 4. At 3 hours to full, charge 1 is ready and charge 0 has 3 left.
    return Math2::clamp(timeToFull() - index * period_, 0, period_);
}

int TimedChestManager::readyCount() const {
    return int(isReady(0)) + int(isReady(1));
}

void TimedChestManager::countDown(double seconds) {
    finishTime_ = timer_->time() + seconds;
    // Recorded before the event below, so the next tick doesn't announce the same count again.
    announcedCount_ = readyCount();
    timer_->addEventListener(TimerEvent::TICK, {this, &TimedChestManager::onTick});
    dispatchEventWith(Event::CHANGE);
}

void TimedChestManager::onTick() {
    const int ready = readyCount();
    if (std::exchange(announcedCount_, ready) != ready) dispatchEventWith(Event::CHANGE);
}

void FreeChestManager::describe(Describe<FreeChestManager>& type) {
    type.base<TimedChestManager>().constructor<TimerManager&, ServerRequest&>();
}

FreeChestManager::FreeChestManager(TimerManager& timer, ServerRequest& request)
    : TimedChestManager(timer, request, FREE_PERIOD, NaN) {}

void FreeChestManager::openChest() {
    useCharge();
    request_->openFreeChest();
}

void CrownChestManager::describe(Describe<CrownChestManager>& type) {
    type.base<TimedChestManager>().constructor<TimerManager&, ServerRequest&>();
}

// The crown count starts at 0, which keeps the chest unavailable until update(), whatever the
// finish time says.
CrownChestManager::CrownChestManager(TimerManager& timer, ServerRequest& request)
    : TimedChestManager(timer, request, CROWN_PERIOD, 0) {}

void CrownChestManager::update(int value, double remainingTime) {
    current_ = value;
    countDown(remainingTime);
}

void CrownChestManager::openChest() {
    request_->openFreeVantorChest();
    // Cleared before useCharge(), which dispatches the change: listeners must not see the spent
    // crowns.
    current_ = 0;
    useCharge();
}

}
