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
    /// The game's `Juggler` is mapped under this name too, for those injected from a context with a clock of its own.
    static constexpr const char* GAME_JUGGLER = "game";

    GpuStageExtension(NativeStage& nativeStage, const Class& rootClass);

    void extend(IContext& context) override;

private:
    Weak<Engine> engine_;
    const Class& rootClass_;
};

}
