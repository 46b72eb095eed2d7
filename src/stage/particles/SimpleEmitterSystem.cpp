/*
 * Sets up a particle system from defaults in code and checks the settings that depend on each
 * other. The setters write straight into the emitter's configuration, which the base class holds.
 * Lifespan and variance are each tested against the other's present value, so the order of setting
 * them matters.
 */
#include "stage/particles/SimpleEmitterSystem.h"

#include "base/Errors.h"
#include "stage/Describing.h"

#include <cmath>
#include <numbers>

namespace stage::particles {

namespace {

// Fields that are not set here keep the defaults of `EmitterConfig`, such as a capacity of 500.
// The spreads are 0, so particles fly alike until a variance is set.
EmitterConfig simpleConfig() {
    EmitterConfig config;
    config.rate = SimpleEmitterSystem::EMISSION_RATE;
    config.life = {SimpleEmitterSystem::LIFESPAN, 0};
    config.speed = {SimpleEmitterSystem::SPEED, 0};
    config.angle = {-std::numbers::pi / 2, 0};
    return config;
}

}

void SimpleEmitterSystem::describe(Describe<SimpleEmitterSystem>& type) {
    using S = SimpleEmitterSystem;
    type.base<ImageParticles>()
        .constructor<Ref<Texture>>()
        .property("emissionRate", &S::emissionRate, &S::setEmissionRate)
        .property("capacity", &S::capacity, &S::setCapacity)
        .property("lifespan", &S::lifespan, &S::setLifespan)
        .property("lifespanVariance", &S::lifespanVariance, &S::setLifespanVariance)
        .property("speed", &S::speed, &S::setSpeed)
        .property("speedVariance", &S::speedVariance, &S::setSpeedVariance)
        .property("emitAngle", &S::emitAngle, &S::setEmitAngle)
        .property("emitAngleVariance", &S::emitAngleVariance, &S::setEmitAngleVariance)
        .property("gravityX", &S::gravityX, &S::setGravityX)
        .property("gravityY", &S::gravityY, &S::setGravityY)
        .property("startSize", &S::startSize, &S::setStartSize)
        .property("endSize", &S::endSize, &S::setEndSize)
        .property("startColor", &S::startColor, &S::setStartColor)
        .property("endColor", &S::endColor, &S::setEndColor)
        .property("startAlpha", &S::startAlpha, &S::setStartAlpha);
}

SimpleEmitterSystem::SimpleEmitterSystem(Ref<Texture> texture)
    : ImageParticles(simpleConfig(), texture), textureWidth_(texture->frame().width) {}

void SimpleEmitterSystem::setCapacity(int capacity) {
    if (capacity < 1) throw ArgumentError("A particle system needs room for one particle at least");
    config().capacity = capacity;
}

void SimpleEmitterSystem::setLifespan(double seconds) {
    // The negated test refuses NaN as well. To go from 1 ± 0 to 3 ± 2, set the lifespan first: a
    // variance of 2 is refused while the lifespan is still 1.
    if (!(seconds > std::abs(lifespanVariance())))
        throw ArgumentError("A particle's lifespan must be longer than its variance and than 0");
    config().life.value = seconds;
}

void SimpleEmitterSystem::setLifespanVariance(double seconds) {
    if (!(lifespan() > std::abs(seconds)))
        throw ArgumentError("A particle's lifespan must be longer than its variance and than 0");
    config().life.spread = seconds;
}

double SimpleEmitterSystem::startSize() const {
    return config().size ? config().size->start : textureWidth_;
}

double SimpleEmitterSystem::endSize() const {
    return config().size ? config().size->end : textureWidth_;
}

void SimpleEmitterSystem::setStartSize(double size) {
    setSizes(size, endSize());
}

void SimpleEmitterSystem::setEndSize(double size) {
    setSizes(startSize(), size);
}

// Both sizes are stored together, so setting one also fixes the other at what it reads now. With a
// texture 32 wide, a first `setStartSize(8)` stores 8 and 32. NaN is replaced here, so it is never
// stored.
void SimpleEmitterSystem::setSizes(double start, double end) {
    config().size = OverLife<double>{std::isnan(start) ? textureWidth_ : start, std::isnan(end) ? textureWidth_ : end};
}

}
