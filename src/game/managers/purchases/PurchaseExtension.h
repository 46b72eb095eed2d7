/*
 * Declares an extension whose `extend` is handed the context to set up.
 */
#pragma once

#include "game/managers/purchases/PurchasesTrackedManager.h"

namespace game::managers {

struct PurchaseExtension : ExtensionOf<PurchaseExtension> {
    void extend(IContext& context) override;
};

}
