#pragma once

#include "game/Prelude.h"

namespace game::modules {
class IAssetsManager;
class ILayoutProvider;
}

namespace game::configurations {

/// Names the embedded layouts, and enqueues the embedded atlases, fonts and emitters.
class AssetsConfiguration : public IConfigurable {
public:
    static void describe(Describe<AssetsConfiguration>& type);

    void config(IContext& context) override;
    /// Everything is in the queue once the configuration has run, so there is nothing left to add.
    void loadAll(const Event* evt = nullptr) { static_cast<void>(evt); }

private:
    void enqueue(const Class& catalogue, double scale);

    Weak<IAssetsManager> assets_;
    Weak<ILayoutProvider> layouts_;
};

}
