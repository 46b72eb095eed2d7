/*
 * Prepares the engine of a native stage for the game, then offers the engine, its stage and a
 * juggler for injection.
 */
#include "game/extensions/GpuStageExtension.h"

#include "game/application/Environment.h"
#include "stage/Engine.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Stage.h"

namespace game::extensions {

namespace {

constexpr int ANTI_ALIASING = 1;

}

void RootSprite::describe(Describe<RootSprite>& type) {
    type.base<Container>();
}

GpuStageExtension::GpuStageExtension(NativeStage& nativeStage, const Class& rootClass)
    : engine_(nativeStage.engine()), rootClass_(rootClass) {}

void GpuStageExtension::extend(IContext& context) {
    // The root class is built with no arguments and must be a `Container`.
    engine_->setRoot(rootClass_.construct({}).as<Container>());
    engine_->setAntiAliasing(ANTI_ALIASING);
    engine_->setShowStats(Environment::isStandAlone() || Environment::isDebugger());
    const auto juggler = make<Juggler>();
    // The game's juggler runs as a child of the engine's, which drives it. `GpuStageConfiguration`
    // delays its call on the engine's juggler directly, not on this one.
    engine_->juggler().add(juggler);

    // The same object under both keys, so a call delayed through one can be handled through the
    // other.
    context.injector().map<Juggler>().toValue(juggler);
    context.injector().map<Juggler>(GAME_JUGGLER).toValue(juggler);
    // Mapped as borrowed: the context gets references to the stage and the engine, not ownership,
    // so they must outlive their use through it.
    context.injector().mapBorrowed<Stage>(engine_->stage());
    context.injector().mapBorrowed<Engine>(*engine_);
}

}
