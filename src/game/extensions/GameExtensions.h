#pragma once

#include "game/Prelude.h"

// The lists of what the game consists of. Their order matters: see `GameContext`.
namespace game::extensions {

struct GameExtensions : ExtensionOf<GameExtensions> {
    void extend(IContext& context) override;
};

struct GameManagersExtensions : ExtensionOf<GameManagersExtensions> {
    void extend(IContext& context) override;
};

struct GameRecordsExtensions : ExtensionOf<GameRecordsExtensions> {
    void extend(IContext& context) override;
};

struct GameConfigurations : ExtensionOf<GameConfigurations> {
    void extend(IContext& context) override;
};

}
