/*
 * Times how long the application stays deactivated and exits when the time runs out. Deactivation
 * starts the timer, activation cancels it and restores the frame rate and connection, and expiry
 * lowers the rate, closes the connection and exits.
 */
#include "game/modules/devices/AndroidConfiguration.h"

#include "game/application/Application.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/ServerConnection.h"
#include "game/utils/FpsUtil.h"
#include "host/Host.h"
#include "host/Timer.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

namespace game::modules {

void AndroidConfiguration::describe(Describe<AndroidConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("configuration", &AndroidConfiguration::configuration_)
        .inject("engine", &AndroidConfiguration::engine_)
        .inject("application", &AndroidConfiguration::application_)
        .inject("logger", &AndroidConfiguration::logger_)
        .inject("connection", &AndroidConfiguration::connection_)
        .inject("fps", &AndroidConfiguration::fps_);
}

void AndroidConfiguration::config(IContext&) {
    exitTimer_ = make<host::Timer>(engine_->host(), configuration_->exitTime * 1000, 1);
    engine_->nativeStage().addEventListener(NativeStage::ACTIVATE, {this, &AndroidConfiguration::onActivate});
    engine_->nativeStage().addEventListener(NativeStage::DEACTIVATE, {this, &AndroidConfiguration::onDeactivate});
}

void AndroidConfiguration::onActivate() {
    // The timer is dealt with first, so that it cannot exit a game that is already back.
    exitTimer_->complete.remove({this, &AndroidConfiguration::onExitTimerComplete});
    exitTimer_->reset();
    // The waiver covers one absence: the next deactivation starts the timer again unless the flag
    // is set anew.
    configuration_->ignoreExit = false;
    engine_->host().setFrameRate(configuration_->fps);
    connection_->reconnect();
    fps_->start();
}

void AndroidConfiguration::onDeactivate() {
    if (configuration_->ignoreExit) return;
    exitTimer_->complete.add({this, &AndroidConfiguration::onExitTimerComplete});
    // Each absence gets the full time, whatever was left of the last one.
    exitTimer_->reset();
    exitTimer_->start();
}

void AndroidConfiguration::onExitTimerComplete() {
    exitTimer_->stop();
    // If the application turns out to be active when the time is up, nothing is closed.
    if (application_->active()) return;
    try {
        engine_->host().setFrameRate(configuration_->sleepFps);
        connection_->close();
    } catch (const std::exception& error) {
        // A failure to close is logged but does not hold up the exit below.
        logger_->error("[game.modules.devices.android.AndroidConfiguration][onExitTimerComplete]", &error);
    }
    native_.exit(0);
}

}
