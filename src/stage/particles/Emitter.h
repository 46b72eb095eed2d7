#pragma once

#include "base/Ref.h"
#include "stage/particles/EmitterConfig.h"
#include "stage/render/Texture.h"

#include <span>
#include <vector>

namespace stage::particles {

struct Particle {
    /// From 0 at its birth to 1 at its death.
    double age() const { return currentTime / totalTime; }

    Point position;
    Point velocity;
    double rotation = 0;
    double spin = 0;
    double currentTime = 0;
    double totalTime = 1;
    /// Its own share of the configured size.
    double sizeFactor = 1;

    // Worked out anew in every step.
    double scale = 1;
    uint32_t color = 0xFFFFFF;
    double alpha = 1;
};

/// Bears, moves and draws the particles of one configuration. It takes its random numbers from the current engine's
/// host.
class Emitter {
public:
    using Textures = std::vector<Ref<Texture>>;

    /// A particle steps through the textures over its life.
    Emitter(const XmlDocument& config, Textures textures);
    Emitter(EmitterConfig config, Textures textures);

    EmitterConfig& config() { return config_; }
    const EmitterConfig& config() const { return config_; }

    /// Where particles are born. Those of one step are strung along the way that it has moved since the last.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }

    /// The oldest first.
    std::span<Particle> particles() { return particles_; }
    std::span<const Particle> particles() const { return particles_; }
    /// Where particles died in the last step.
    std::span<const Point> deaths() const { return deaths_; }

    /// Particles are born for the first `emitting` of the `seconds`.
    void advance(double seconds, double emitting);
    /// One more particle, which has lived for `age` seconds already; none when the emitter is full.
    void spawn(Point origin, double age = 0);
    void clear();

    void draw(Painter& painter) const;

private:
    void emit(double seconds, double emitting);
    void move(Particle& particle, double seconds) const;

    EmitterConfig config_;
    Textures textures_;
    std::vector<Particle> particles_;
    std::vector<Point> deaths_;
    Point position_;
    /// Unset while nothing is being born, so that an emitter which is used again leaves no streak from its old place.
    std::optional<Point> lastPosition_;
    /// The fraction of a birth that the last step left over.
    double owed_ = 0;
};

}
