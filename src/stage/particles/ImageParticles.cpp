/*
 * Steps one emitter and offers each of its particles to a hook that subclasses override. The time
 * left to emit is a countdown that starting sets and each step runs down, so emission ends by
 * itself.
 */
#include "stage/particles/ImageParticles.h"

#include "stage/Describing.h"

namespace stage::particles {

void ImageParticles::describe(Describe<ImageParticles>& type) {
    using P = ImageParticles;
    type.base<DisplayObject, IAnimatable>()
        .constructor<Ref<XmlDocument>, Ref<Texture>>()
        .property("emitterX", &P::emitterX, &P::setEmitterX)
        .property("emitterY", &P::emitterY, &P::setEmitterY)
        .property("endAlpha", &P::endAlpha, &P::setEndAlpha);
}

ImageParticles::ImageParticles(Ref<XmlDocument> config, Ref<Texture> texture)
    : emitter_(*config, {std::move(texture)}) {}

ImageParticles::ImageParticles(EmitterConfig config, Ref<Texture> texture)
    : emitter_(std::move(config), {std::move(texture)}) {}

void ImageParticles::stop(bool clearParticles) {
    emissionLeft_ = 0;
    if (clearParticles) clear();
}

void ImageParticles::advanceTime(double seconds) {
    // Written this way round, the test turns away NaN as well as zero and negative steps.
    if (!(seconds > 0)) return;
    emitter_.advance(seconds, emissionLeft_);
    emissionLeft_ -= seconds;
    for (Particle& particle : emitter_.particles())
        advanceParticle(particle);
}

}
