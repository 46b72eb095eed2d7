/*
 * Wraps a `ParticlePlayer` that it creates as its own child, and hands it the project and the
 * passing time. The emitter's position is kept here as well as in the project, so it can be set
 * before a project exists.
 */
#include "extensions/particles/SParticleSystem.h"

#include "stage/particles/ParticleProject.h"

namespace extensions::particles {

void SParticleSystem::describe(Describe<SParticleSystem>& type) {
    type.base<Container, IAnimatable>()
        .property("emitterX", &SParticleSystem::emitterX, &SParticleSystem::setEmitterX)
        .property("emitterY", &SParticleSystem::emitterY, &SParticleSystem::setEmitterY);
}

SParticleSystem::SParticleSystem() : player_(emplace<stage::ParticlePlayer>()) {}

const Ref<stage::ParticleProject>& SParticleSystem::getProject() const {
    return player_.project();
}

void SParticleSystem::setProject(Ref<stage::ParticleProject> project) {
    player_.setProject(std::move(project));
    // Hands the remembered position to the new project; with a null project, `move` merely stores
    // it again.
    move(emitter_.x, emitter_.y);
}

void SParticleSystem::stop(bool clearParticles) {
    pause();
    if (clearParticles) clear();
}

void SParticleSystem::clear() {
    player_.reset();
}

void SParticleSystem::advanceTime(double time) {
    if (!paused_) player_.step(time);
}

void SParticleSystem::move(double x, double y) {
    emitter_ = {x, y};
    if (getProject()) getProject()->moveTo(emitter_);
}

}
