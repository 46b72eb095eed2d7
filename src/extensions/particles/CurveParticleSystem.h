#pragma once

#include "stage/particles/ImageParticles.h"

namespace extensions::particles {

using CurveParticle = stage::particles::Particle;

/// An emitter whose configuration may give curves of colour, opacity and size over each particle's life
/// (docs/particles.md). Lists of unequal length are an `ArgumentError`.
class CurveParticleSystem : public stage::ImageParticles {
public:
    static void describe(Describe<CurveParticleSystem>& type);

    CurveParticleSystem(Ref<stage::XmlDocument> config, Ref<stage::Texture> texture);

protected:
    void advanceParticle(CurveParticle& particle) override;

private:
    std::vector<double> colors_, alphas_, colorRatios_;
    std::vector<double> sizes_, sizeRatios_;
};

}
