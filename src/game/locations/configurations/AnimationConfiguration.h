#pragma once

#include "game/Prelude.h"

namespace game::locations {

class AnimationProvider;
class IAnimationParser;
class LayerFactory;

/// Fills the table of components and parses every animation's description, once at start-up.
class AnimationConfiguration : public IConfigurable {
public:
    static void describe(Describe<AnimationConfiguration>& type);

    void config(IContext& context) override;

private:
    Weak<LayerFactory> layerFactory_;
    Weak<AnimationProvider> animationProvider_;
    Weak<IAnimationParser> parser_;
};

}
