#pragma once

#include "game/Prelude.h"
#include "stage/display/Container.h"

namespace game::extensions {

/// Holds the layers.
class RootSprite : public Container {
public:
    static void describe(Describe<RootSprite>& type);
};

/// Gives the stage its root, and maps the `Engine`, its `Stage` and the game's `Juggler`, which the main clock
/// advances.
class GpuStageExtension : public ExtensionOf<GpuStageExtension> {
public:
    GpuStageExtension(NativeStage& nativeStage, const Class& rootClass);

    void extend(IContext& context) override;

private:
    Weak<Engine> engine_;
    const Class& rootClass_;
};

}
