/*
 * Simulates particles in steps and draws them. Each advance first ages the living ones, then
 * removes the dead and notes where they died, and last bears new ones, which spawn brings up to
 * their own age through the same move. Births are spread evenly over time and along the emitter's
 * way, with `owed_` and `lastPosition_` carrying the remainder and the place from step to step.
 */
#include "stage/particles/Emitter.h"

#include "common/system/color/Color.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage::particles {

namespace {

double chance() {
    return Engine::current().host().random();
}
// Even over value ± spread: 10 with a spread of 2 gives 8 to 12.
double drawFrom(EmitterConfig::Range range) {
    return range.value + range.spread * (2 * chance() - 1);
}
Point heading(double angle) {
    return {std::cos(angle), std::sin(angle)};
}
double at(OverLife<double> values, double age) {
    return values.start + (values.end - values.start) * age;
}

Point pointInArea(const EmitterConfig& config) {
    if (!config.roundArea) return {drawFrom({0, config.area.x}), drawFrom({0, config.area.y})};
    // The root keeps the density even. A quarter of the disc lies within half its radius, so a
    // draw of 0.25 has to give a distance of 0.5.
    const double distance = std::sqrt(chance());
    const Point inCircle = heading(2 * std::numbers::pi * chance()) * distance;
    return {inCircle.x * config.area.x, inCircle.y * config.area.y};
}

}

Emitter::Emitter(const XmlDocument& config, Textures textures)
    : Emitter(EmitterConfig::read(config), std::move(textures)) {}

Emitter::Emitter(EmitterConfig config, Textures textures) : config_(std::move(config)), textures_(std::move(textures)) {
    // Later code relies on this: move divides by the first texture's width, and draw reads any of
    // them unchecked.
    if (textures_.empty() || std::any_of(textures_.begin(), textures_.end(), [](const auto& one) { return !one; }))
        throw ArgumentError("An emitter needs a texture");
}

void Emitter::advance(double seconds, double emitting) {
    deaths_.clear();
    // Written so that NaN is turned away too. The deaths of the step before are cleared even then.
    if (!(seconds > 0)) return;
    for (Particle& particle : particles_) {
        move(particle, seconds);
        if (particle.age() >= 1) deaths_.push_back(particle.position);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age() >= 1; });
    // Newborns come after the loop above, or they would be moved twice.
    if (emitting > 0) emit(seconds, std::min(emitting, seconds));
    lastPosition_ = emitting >= seconds ? std::optional(position_) : std::nullopt;
}

void Emitter::emit(double seconds, double emitting) {
    const Point from = lastPosition_.value_or(position_);
    const double due = owed_ + emitting * config_.rate;
    owed_ = due - std::floor(due);
    // However long the step was, only its last births can still be alive.
    const int births = toInt(std::min<double>(due, config_.capacity));
    for (int later = births - 1; later >= 0; --later) {
        // At a rate of 10, a step of 0.25 s with nothing owed makes 2.5 births due: two happen,
        // aged 0.15 and 0.05 s, and 0.5 stays owed. Counting down bears the oldest first, which
        // keeps the list in order. A rate of 0 never gets here, as less than one birth is owed.
        const double age = seconds - emitting + (owed_ + later) / config_.rate;
        spawn(position_ + (from - position_) * (age / seconds), age);
    }
}

void Emitter::spawn(Point origin, double age) {
    if (std::ssize(particles_) >= config_.capacity) return;
    Particle particle;
    particle.totalTime = drawFrom(config_.life);
    // One that would be dead already is not born, and leaves no entry in the deaths.
    if (age >= particle.totalTime) return;
    particle.position = origin + pointInArea(config_);
    const double speed = drawFrom(config_.speed);
    particle.velocity = heading(drawFrom(config_.angle)) * speed;
    particle.rotation = drawFrom(config_.rotation);
    particle.spin = drawFrom(config_.spin);
    particle.sizeFactor = drawFrom({1, config_.sizeSpread});
    // Needed even at age 0, because it works out the first scale, colour and alpha.
    move(particle, age);
    particles_.push_back(particle);
}

void Emitter::move(Particle& particle, double seconds) const {
    // Stops at the end of the life, so that the age ends at exactly 1 and the death is noted where
    // it happened.
    const double until = std::min(particle.currentTime + seconds, particle.totalTime);
    seconds = until - particle.currentTime;
    const Point before = particle.velocity;
    particle.velocity = before * std::exp(-config_.drag * seconds) + config_.gravity * seconds;
    // Uses the mean of the old and new velocity. From rest, a gravity of 100 over 0.1 s gives a
    // speed of 10 and a way of 0.5.
    particle.position = particle.position + (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.currentTime = until;

    const double age = particle.age();
    // A configured size is a width in the first texture's terms: 32 on a texture 64 wide gives a
    // scale of 0.5.
    particle.scale = particle.sizeFactor * (config_.size ? at(*config_.size, age) / textures_.front()->width() : 1);
    particle.color = common::system::color::Color::interpolateColorsRgb(config_.color.start, config_.color.end, age);
    // `fadeIn` is a share of the life. At 0 the condition is never met, so nothing is divided by
    // it.
    particle.alpha = at(config_.alpha, age) * (age < config_.fadeIn ? age / config_.fadeIn : 1);
}

void Emitter::clear() {
    particles_.clear();
    deaths_.clear();
    lastPosition_.reset();
    owed_ = 0;
}

void Emitter::draw(Painter& painter) const {
    const BlendMode outer = painter.state.blend;
    if (config_.additive) painter.state.blend = BlendMode::Add;
    const int frames = static_cast<int>(textures_.size());
    for (const Particle& particle : particles_) {
        if (!(particle.alpha > 0 && particle.scale > 0)) continue;
        // With four textures, an age of 0.6 shows the third. An age of 1 would give index 4, hence
        // the clamp.
        const Texture& texture = *textures_[std::clamp(toInt(particle.age() * frames), 0, frames - 1)];
        const Point across = heading(particle.rotation) * particle.scale;
        const Matrix placement{across.x, across.y, -across.y, across.x, particle.position.x, particle.position.y};
        // The texture is centred on the origin first, so that it turns and scales about its
        // middle.
        painter.drawTexture(texture, Matrix::translation(-texture.width() / 2, -texture.height() / 2).then(placement),
                            Tint::of(particle.color, std::min(particle.alpha, 1.0)));
    }
    painter.state.blend = outer;
}

}
