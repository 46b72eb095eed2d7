#pragma once

#include "game/locations/components/LocationObjectComponent.h"
#include "stage/animation/Juggler.h"
#include "stage/render/Tint.h"

namespace game::locations {

class ColorEffectComponent : public LocationObjectComponent {
public:
    using Images = std::vector<Ref<Image>>;

    static void describe(Describe<ColorEffectComponent>& type);

    /// Appends every picture of the object but its shadow.
    Images getElements(Images result = {}) const;
};

/// The flash of an object that is hit, in the colour of its side. It disposes of itself when the flash is over.
class DamageEffectComponent : public ColorEffectComponent, public IAnimatable {
public:
    static void describe(Describe<DamageEffectComponent>& type);

    /// Starts the flash, or starts it again.
    void apply(bool isBottom);
    void advanceTime(double time) override;

private:
    void initialize() override;
    void deinitialize() override;
    void tint(const stage::Tint& transform);

    Weak<Juggler> juggler_;
    Images images_;
    double timeLeft_ = 0;
    bool isBottom_ = false;
};

}
