#pragma once

#include <optional>
#include <vector>

namespace bake::sound {

inline constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

enum class Wave { SINE, TRIANGLE, SAW, SQUARE, NOISE, STRING };
enum class Filter { NONE, LOW, BAND, HIGH };

/// A frequency that slides evenly in pitch over the life of a voice.
struct Sweep {
    double from = 0;
    double to = 0;
};

/// A slow wobble.
struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// One oscillator through one filter and one envelope. Times are seconds, frequencies hertz.
struct Voice {
    Wave wave = Wave::SINE;
    Sweep pitch;
    /// The time in which the pitch arrives; the whole length if there is none.
    std::optional<double> glide;
    /// A second sine bends the phase: `rate` times as fast, and less as the voice dies away. It makes metal and glass.
    Wobble clang;
    Wobble vibrato;
    Wobble tremolo;

    Filter filter = Filter::NONE;
    Sweep cutoff;
    double resonance = 0.7;

    double attack = 0.003;
    /// The time in which it falls by 60 dB; none holds the level.
    std::optional<double> decay;
    double length = 0;
    double release = 0.02;
};

/// Begins and ends in silence. The same seed gives the same noise.
Samples synthesise(const Voice& voice, unsigned seed);

}
