#pragma once

#include "stage/Fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stage::particles {

template <class T>
struct OverLife {
    T start;
    T end;
};

/// What an emitter's XML says (docs/particles.md). Angles are radians here.
struct EmitterConfig {
    /// Each particle draws its own number, at most `spread` away from `value`.
    struct Range {
        double value = 0;
        double spread = 0;
    };

    /// Raises a `SyntaxError` that names the unknown, missing or impossible setting.
    static EmitterConfig read(const XmlDocument& document);

    double rate = 0;
    int capacity = 500;
    bool additive = false;
    Range life, speed, angle, rotation, spin;
    /// Half the size of the area of births.
    Point area;
    bool roundArea = false;
    Point gravity;
    double drag = 0;
    /// Without one, a particle is as wide as its texture.
    std::optional<OverLife<double>> size;
    double sizeSpread = 0;
    OverLife<uint32_t> color{0xFFFFFF, 0xFFFFFF};
    OverLife<double> alpha{1, 1};
    double fadeIn = 0;
    /// The emitter of the same project whose particles each leave `spawnCount` of this one's where they die.
    std::string spawnerId;
    int spawnCount = 0;
};

}
