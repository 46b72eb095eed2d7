#include "game/extensions/GpuStageExtension.h"

#include "stage/Engine.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Stage.h"

namespace game::extensions {

void RootSprite::describe(Describe<RootSprite>& type) {
    type.base<Container>();
}

GpuStageExtension::GpuStageExtension(NativeStage& nativeStage, const Class& rootClass)
    : engine_(nativeStage.engine()), rootClass_(rootClass) {}

void GpuStageExtension::extend(IContext& context) {
    engine_->setRoot(rootClass_.construct({}).as<Container>());
    const auto juggler = make<Juggler>();
    engine_->juggler().add(juggler);

    context.injector().map<Juggler>().toValue(juggler);
    context.injector().mapBorrowed<Stage>(engine_->stage());
    context.injector().mapBorrowed<Engine>(*engine_);
}

}
