/*
 * Holds three independent configurations that join the engine to the rest of the game: one passes
 * on the frame rate, one announces drawing contexts on the bus, and one repeats window resizes on
 * mobile. Each does its wiring in `config`, and the last two then work through callbacks bound to
 * themselves.
 */
#include "game/configurations/StageConfigurations.h"

#include "game/application/Environment.h"
#include "game/commands/GpuCommands.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Stage.h"

namespace game::configurations {

void StageConfiguration::describe(Describe<StageConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("configuration", &StageConfiguration::configuration_)
        .inject("engine", &StageConfiguration::engine_);
}

void StageConfiguration::config(IContext&) {
    // Only `fps` is applied here, 60 unless changed; `sleepFps` plays no part in this step.
    engine_->host().setFrameRate(configuration_->fps);
}

void GpuStageConfiguration::describe(Describe<GpuStageConfiguration>& type) {
    type.base<IConfigurable>()
        .inject("engine", &GpuStageConfiguration::engine_)
        .inject("dispatcher", &GpuStageConfiguration::dispatcher_)
        .inject("commands", &GpuStageConfiguration::commands_);
}

void GpuStageConfiguration::config(IContext&) {
    // These commands hang on the same event that `announce` dispatches, so the delayed call and
    // the engine's own event both lead to this one mapping.
    auto& onContext = commands_->map(CONTEXT_CREATE);
    onContext.add(classOf<GpuContextCommand>(), true);
    onContext.add(classOf<GpuInitializeContextCommand>(), true);
    onContext.add(classOf<GpuContextCreatedCommand>());

    // Not at once: the configurations after this one have yet to fill the asset queue and the command table.
    engine_->juggler().delayCall(0, {this, &GpuStageConfiguration::announce});
    // Serves the contexts created later, while the delayed call above speaks for the one at the
    // start.
    engine_->addEventListener(Engine::CONTEXT_CREATED, {this, &GpuStageConfiguration::announce});
}

void OrientationConfiguration::describe(Describe<OrientationConfiguration>& type) {
    type.base<IConfigurable>().inject("engine", &OrientationConfiguration::engine_);
}

void OrientationConfiguration::config(IContext&) {
    engine_->nativeStage().addEventListener(stage::Event::RESIZE, {this, &OrientationConfiguration::onResize});
}

// The stages have the window's size by themselves, so at once there is nothing more to update.
void OrientationConfiguration::onResize() {
    if (Environment::isMobile())
        engine_->nativeStage().addEventListener(stage::Event::ENTER_FRAME,
                                                {this, &OrientationConfiguration::resizeAgain});
}

// Takes itself off first, so a resize is repeated for one frame; left on, it would send a resize
// every frame. The removal names the same object and method that `onResize` registered.
void OrientationConfiguration::resizeAgain() {
    engine_->nativeStage().removeEventListener(stage::Event::ENTER_FRAME,
                                               {this, &OrientationConfiguration::resizeAgain});
    // Sent on the game's stage, while `onResize` listens to the native one, so the repeat does not
    // set off another repeat.
    engine_->stage().dispatchEventWith(stage::Event::RESIZE);
}

}
