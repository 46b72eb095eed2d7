#pragma once

#include "base/Numbers.h"
#include "stage/animation/Juggler.h"
#include "stage/assets/XmlDocument.h"
#include "stage/display/DisplayObject.h"
#include "stage/particles/Emitter.h"

namespace stage::particles {

/// One emitter on display. It moves only while it is on a clock, and emits only once it is started.
/// It has no bounds, so it takes neither room nor touches.
class ImageParticles : public DisplayObject, public IAnimatable {
public:
    static void describe(Describe<ImageParticles>& type);

    ImageParticles(Ref<XmlDocument> config, Ref<Texture> texture);

    void start(double seconds = Infinity) { emissionLeft_ = seconds; }
    /// The particles that are alive live on, unless they are cleared.
    void stop(bool clearParticles = false);
    void clear() { emitter_.clear(); }
    bool isEmitting() const { return emissionLeft_ > 0; }

    /// Where new particles appear, in its own units. Those that are alive stay on their way.
    double emitterX() const { return emitter_.position().x; }
    double emitterY() const { return emitter_.position().y; }
    void setEmitterX(double x) { emitter_.setPosition({x, emitterY()}); }
    void setEmitterY(double y) { emitter_.setPosition({emitterX(), y}); }

    /// A particle's opacity at the end of its life.
    double endAlpha() const { return emitter_.config().alpha.end; }
    void setEndAlpha(double alpha) { emitter_.config().alpha.end = alpha; }

    std::span<const Particle> particles() const { return emitter_.particles(); }

    void advanceTime(double seconds) override;

protected:
    /// For a system that is set up by its properties rather than a document.
    ImageParticles(EmitterConfig config, Ref<Texture> texture);

    EmitterConfig& config() { return emitter_.config(); }
    const EmitterConfig& config() const { return emitter_.config(); }

    /// Runs for every living particle, the newborn too, after each step has set its place, scale, colour and alpha.
    virtual void advanceParticle(Particle&) {}

    void drawContent(Painter& painter) override { emitter_.draw(painter); }

private:
    Emitter emitter_;
    double emissionLeft_ = 0;
};

}
