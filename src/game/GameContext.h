#pragma once

#include "game/Prelude.h"
#include "mvc/MVCContext.h"

namespace game {

class GameApplication;

/// The root context, which owns every long-lived object. The order of its lists is the order in which extensions run,
/// singletons are made and configurations are called.
class GameContext : public mvc::MVCContext {
public:
    static void describe(Describe<GameContext>& type);

    GameContext(GameApplication& root, NativeStage& nativeStage);
};

}
