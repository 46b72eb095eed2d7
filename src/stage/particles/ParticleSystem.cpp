/*
 * Moves an emitter on by the time it is given and hands each particle to `advanceParticle`.
 * Stopping sets the emission countdown to zero, and living particles go only if clearing is asked
 * for.
 */
#include "stage/particles/ParticleSystem.h"

#include "stage/Describing.h"

namespace stage::particles {

void ParticleSystem::describe(Describe<ParticleSystem>& type) {
    using P = ParticleSystem;
    type.base<DisplayObject, IAnimatable>()
        .constructor<Ref<XmlDocument>, Ref<Texture>>()
        .property("emitterX", &P::emitterX, &P::setEmitterX)
        .property("emitterY", &P::emitterY, &P::setEmitterY)
        .property("endAlpha", &P::endAlpha, &P::setEndAlpha);
}

ParticleSystem::ParticleSystem(Ref<XmlDocument> config, Ref<Texture> texture) : emitter_(*config, {std::move(texture)}) {}

void ParticleSystem::stop(bool clearParticles) {
    emissionLeft_ = 0;
    if (clearParticles) clear();
}

void ParticleSystem::advanceTime(double seconds) {
    // NaN fails this comparison too; subtracted below, it would spoil the countdown.
    if (!(seconds > 0)) return;
    emitter_.advance(seconds, emissionLeft_);
    emissionLeft_ -= seconds;
    for (Particle& particle : emitter_.particles()) advanceParticle(particle);
}

}
