/*
 * Switches the host's frame rate back and forth on a timer, from start until the timer completes
 * or stop is called.
 */
#include "game/utils/FpsUtil.h"

#include "host/Host.h"
#include "stage/Engine.h"

namespace game::utils {

namespace {

constexpr double TICK_MILLISECONDS = 100;
constexpr int TICKS = 5;

}

void FpsUtil::describe(Describe<FpsUtil>& type) {
    type.constructor<const Configuration&, Engine&>();
}

FpsUtil::FpsUtil(const Configuration& configuration, Engine& engine)
    : host_(engine.host()), timer_(engine.host(), TICK_MILLISECONDS, TICKS), low_(configuration.sleepFps),
      high_(configuration.fps) {
    timer_.tick.add({this, &FpsUtil::onTick});
    timer_.complete.add({this, &FpsUtil::stop});
}

void FpsUtil::start() {
    timer_.reset();
    timer_.start();
}

void FpsUtil::stop() {
    timer_.stop();
    host_->setFrameRate(high_);
}

void FpsUtil::onTick() {
    // Any rate but the low one switches to low. From the high rate, five ticks end on low, so stop
    // has to set the high one.
    host_->setFrameRate(host_->frameRate() == low_ ? high_ : low_);
}

}
