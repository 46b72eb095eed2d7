#pragma once

#include "stage/animation/Juggler.h"
#include "stage/display/Container.h"

namespace extensions::particles {

/// Plays a project of emitters. Pausing it freezes the particles where they are.
class SParticleSystem : public stage::Container, public stage::IAnimatable {
public:
    static void describe(Describe<SParticleSystem>& type);

    SParticleSystem();

    const Ref<stage::ParticleProject>& getProject() const;
    void setProject(Ref<stage::ParticleProject> project);

    void play() { paused_ = false; }
    void start() { play(); }
    void pause() { paused_ = true; }
    void stop(bool clearParticles = true);
    /// Drops the particles, not the children.
    void clear() override;
    void advanceTime(double time) override;

    /// Where new particles appear.
    double emitterX() const { return emitter_.x; }
    double emitterY() const { return emitter_.y; }
    void setEmitterX(double x) { move(x, emitter_.y); }
    void setEmitterY(double y) { move(emitter_.x, y); }
    void move(double x, double y);

private:
    stage::ParticlePlayer& player_;
    stage::Point emitter_;
    bool paused_ = false;
};

}
