#pragma once

#include "game/locations/components/LocationObjectComponent.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// The caption over a dragged card's ghost: name and level, and the elixir for as long as that is short.
class TitleComponent : public LocationObjectComponent {
public:
    static void describe(Describe<TitleComponent>& type);

private:
    void initialize() override;
    void showElixir();
    void onElixir(const ElixirEvent& event);

    Weak<Location> location_;
    Weak<IUIBuilderFactory> builder_;
    Weak<ILocalizeProvider> localizer_;
    Weak<LocationFightElixirManager> elixirManager_;
    /// Built on the first use of the instance, and kept through its reuse.
    Ref<Container> caption_;
};

}
