#include "game/locations/fights/LocationFightManager.h"

#include "game/locations/Location.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/locations/fights/actions/ActionCommandManager.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/support/LocationConverter.h"

namespace game::locations {

namespace {

/// The clock stops counting here, so that a step from the wire cannot make it overflow.
constexpr int LAST_STEP = std::numeric_limits<int>::max() - 1;
/// More steps than any fight has. Only an advance over more than these, which a step far ahead from the wire asks
/// for, passes over its idle steps at once: one at a time, a step near the last would hold the client for minutes.
constexpr double LONG_RUN = 100'000;

}

void LocationFightManager::describe(Describe<LocationFightManager>& type) {
    type.base<LocationManager, IAnimatable>()
        .inject("commands", &LocationFightManager::commands_)
        .inject("towersManager", &LocationFightManager::towersManager_);
}

void LocationFightManager::initialize() {
    const FightInfo& info = location().info();
    state_ = {};
    state_.timeLeft = info.timeLeft / MILLISECONDS;
    state_.isAdditionalTime = info.isAdditionalTime;
    join(juggler());
    if (info.currentStep <= 0) return;
    state_.delay = 0;
    location().forwardTime(info.currentStep * STEP_TIME);
}

void LocationFightManager::deinitialize() {
    queue_.prune();
    state_ = {};
    state_.finished = true;
}

int LocationFightManager::fightType() const {
    return location().type();
}

int LocationFightManager::chestId() const {
    return state_.finishData ? state_.finishData->chestId : -1;
}

void LocationFightManager::enqueue(int step, Action* action) {
    state_.step = std::min(state_.step, step);
    if (action) {
        if (!commands_->tryExecuteCommand(step, *action, queue_)) queue_.enqueue(step, *action);
        const double tooFarBehind = double(step) - state_.step - MAX_FAIL_STEP;
        if (!location().isReplay()) location().forwardTime(tooFarBehind * STEP_TIME);
        // Catching up runs steps, and whoever hears of the finish may dispose of the battle.
        if (disposed()) return;
    }
    heardFromServer();
}

void LocationFightManager::end(int step) {
    state_.endStep = step;
    heardFromServer();
}

void LocationFightManager::heardFromServer() {
    state_.emptySteps = 0;
    location().resume();
}

void LocationFightManager::advanceTime(double time) {
    state_.delay -= time;
    if (state_.delay > 0) return;
    state_.time += time;
    state_.timeLeft -= time;
    grantAdditionalTime();
    dispatchEventAs<StepEvent>(StepEvent::PRE_STEP, false, time);
    runDueSteps();
    dispatchEventAs<StepEvent>(StepEvent::POST_STEP, false, time);
}

void LocationFightManager::grantAdditionalTime() {
    if (state_.timeLeft > 0 || state_.isAdditionalTime || !towersManager_->equalsUsersTowersCount()) return;
    state_.timeLeft += ADDITIONAL_TIME;
    state_.isAdditionalTime = true;
    dispatchEventAs<LocationEvent>(LocationEvent::ADDITIONAL_TIME);
}

void LocationFightManager::runDueSteps() {
    while (state_.time >= STEP_TIME && !state_.finished) {
        state_.time -= STEP_TIME;
        execute(state_.step);
        if (state_.endStep > 0 && state_.endStep <= state_.step) {
            state_.finished = true;
            dispatchEventAs<LocationEvent>(LocationEvent::FINISH, false, this);
            leaveClock();
        } else if (state_.step >= LAST_STEP) {
            state_.time = 0;
        } else {
            ++state_.step;
            if (state_.time >= LONG_RUN * STEP_TIME) skipIdleSteps();
        }
    }
}

/// Passes at once over the due steps in which nothing can happen, however many they are. The last that is due is left
/// to run.
void LocationFightManager::skipIdleSteps() {
    double until = std::min<double>(state_.step + std::floor(state_.time / STEP_TIME) - 1, LAST_STEP);
    if (const std::optional<int> queued = queue_.firstStep())
        until = std::min<double>(until, *queued);
    else if (location().isReplay() && state_.endStep < 0)
        return;
    if (state_.endStep > 0) until = std::min<double>(until, state_.endStep);

    const double idle = until - state_.step;
    if (!(idle > 0)) return;
    if (isStarving(state_.step)) countEmptySteps(idle);
    state_.time -= idle * STEP_TIME;
    state_.step = toInt(until);
}

void LocationFightManager::execute(int step) {
    if (const auto items = queue_.dequeue(step)) {
        heardFromServer();
        for (const ActionQueueItem& item : *items)
            guarded([&] { commands_->executeCommand(step, *item.action, queue_); });
    } else if (isStarving(step)) {
        countEmptySteps(1);
    } else if (location().isReplay() && state_.endStep < 0 && queue_.steps() == 0) {
        state_.endStep = std::min(step, LAST_STEP - 1) + 1;
    }
}

bool LocationFightManager::isStarving(int step) const {
    return queue_.isEmpty(step) && !location().isReplay() && state_.endStep < 0;
}

void LocationFightManager::countEmptySteps(double count) {
    state_.emptySteps = toInt(std::min<double>(state_.emptySteps + count, MAX_FAIL_STEP));
    if (state_.emptySteps < MAX_FAIL_STEP) return;
    state_.delay = DELAY;
    location().pause();
}

void LocationFightManager::nextStep() {
    execute(state_.step);
    if (state_.step < LAST_STEP) ++state_.step;
    dispatchEventAs<StepEvent>(StepEvent::POST_STEP, false, STEP_TIME);
}

}
