#pragma once

#include "stage/particles/ImageParticles.h"

namespace stage::particles {

/// A particle system set up by its properties alone, with one texture. Particles are born `emissionRate` a second at
/// the emitter and fly off at `speed` along `emitAngle` (radians, clockwise from the right; up by default), each give
/// or take its variance, for `lifespan` seconds; over that life they go from the start size, colour and alpha to the
/// end ones. A size that is NaN is the texture's own width.
class SimpleEmitterSystem final : public ImageParticles {
public:
    static constexpr double EMISSION_RATE = 10;
    static constexpr double LIFESPAN = 1;
    static constexpr double SPEED = 100;

    static void describe(Describe<SimpleEmitterSystem>& type);

    explicit SimpleEmitterSystem(Ref<Texture> texture);

    double emissionRate() const { return config().rate; }
    /// A rate below 0 counts as 0.
    void setEmissionRate(double rate) { config().rate = rate > 0 ? rate : 0; }
    int capacity() const { return config().capacity; }
    /// Refuses a count below 1.
    void setCapacity(int capacity);

    double lifespan() const { return config().life.value; }
    double lifespanVariance() const { return config().life.spread; }
    /// Both refuse a life that could last no time: the lifespan must be longer than its variance.
    void setLifespan(double seconds);
    void setLifespanVariance(double seconds);

    double speed() const { return config().speed.value; }
    void setSpeed(double speed) { config().speed.value = speed; }
    double speedVariance() const { return config().speed.spread; }
    void setSpeedVariance(double variance) { config().speed.spread = variance; }
    double emitAngle() const { return config().angle.value; }
    void setEmitAngle(double radians) { config().angle.value = radians; }
    double emitAngleVariance() const { return config().angle.spread; }
    void setEmitAngleVariance(double radians) { config().angle.spread = radians; }
    double gravityX() const { return config().gravity.x; }
    void setGravityX(double acceleration) { config().gravity.x = acceleration; }
    double gravityY() const { return config().gravity.y; }
    void setGravityY(double acceleration) { config().gravity.y = acceleration; }

    double startSize() const;
    void setStartSize(double size);
    double endSize() const;
    void setEndSize(double size);
    uint32_t startColor() const { return config().color.start; }
    void setStartColor(uint32_t color) { config().color.start = color; }
    uint32_t endColor() const { return config().color.end; }
    void setEndColor(uint32_t color) { config().color.end = color; }
    double startAlpha() const { return config().alpha.start; }
    void setStartAlpha(double alpha) { config().alpha.start = alpha; }

private:
    /// The texture's width stands for a size that is not set.
    void setSizes(double start, double end);

    double textureWidth_;
};

}
