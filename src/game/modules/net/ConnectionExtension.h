/*
 * Declares the extension that installs the server connection's classes.
 */
#pragma once

#include "game/Prelude.h"

namespace game::modules {

struct ConnectionExtension : ExtensionOf<ConnectionExtension> {
    void extend(IContext& context) override;
};

}
