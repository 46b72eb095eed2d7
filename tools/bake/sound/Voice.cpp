/*
 * Renders a Voice sample by sample, from oscillator through filter to envelope. Oscillator and
 * Resonator carry state from one sample to the next, so synthesise makes them afresh for each
 * voice and feeds them in order. The decay does more than lower the volume: the same fading value
 * also weakens the clang and dulls the plucked string.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace bake::sound {

namespace {

constexpr double TURN = 2 * std::numbers::pi;
// The natural logarithm of 1000: exp(-6.908) is 0.001, which is -60 dB.
constexpr double SIXTY_DECIBELS = 6.908;

double slide(const Sweep& sweep, double progress) {
    // Equal ratios in equal times: halfway from 440 to 880 is 622, not 660. Past the end it holds
    // the last value.
    return sweep.from == sweep.to ? sweep.from : sweep.from * std::pow(sweep.to / sweep.from, std::min(progress, 1.0));
}

double swing(const Wobble& wobble, double time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(TURN * wobble.rate * time);
}

/// Rounds off the jump of a saw, which would otherwise alias.
double softSaw(double phase, double step) {
    // With a step of 0.01, phase 0.995 gives 0.99 - 0.25 = 0.74 and phase 0.005 gives -0.74, so
    // the jump is spread over its neighbours.
    const double after = std::max(0.0, 1 - phase / step);
    const double before = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + after * after - before * before;
}

class Oscillator {
public:
    Oscillator(const Voice& voice, unsigned seed) : voice_(voice), random_(seed) {}

    double next(double frequency, double brightness) {
        const double step = frequency / SAMPLE_RATE;
        // Adding up steps keeps the wave unbroken while the frequency moves. The clang gets the
        // uncut count, since its rate need not be whole and would jump at each wrap of the phase.
        const double cycles = std::exchange(cycles_, cycles_ + step);
        const double phase = cycles - std::floor(cycles);
        switch (voice_.wave) {
        case Wave::SINE: return std::sin(TURN * phase + brightness * swing(voice_.clang, cycles));
        case Wave::TRIANGLE: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::SAW: return softSaw(phase, step);
        // Two saws half a turn apart leave -1 for the first half and 1 for the second.
        case Wave::SQUARE: return softSaw(phase, step) - softSaw(std::fmod(phase + 0.5, 1), step);
        case Wave::STRING: return pluckedString(phase, brightness, step);
        case Wave::NOISE: break;
        }
        // The standard fixes the generator's numbers, but not those of its distributions.
        return 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
    }

private:
    /// The overtones of a string plucked near its end; the higher, the sooner each dies.
    static double pluckedString(double phase, double brightness, double step) {
        constexpr double STRENGTHS[] = {0.7, 0.5, 0.36, 0.22, 0.1, 0.05, 0.08, 0.06};
        double sum = 0, weight = 1, overtone = 1;
        for (const double strength : STRENGTHS) {
            // Leaves out what lies above half the sample rate and would alias: at 5000 Hz the
            // fifth would be 25000.
            if (overtone * step < 0.5) sum += strength * weight * std::sin(TURN * phase * overtone);
            weight *= std::sqrt(brightness);
            ++overtone;
        }
        return sum;
    }

    const Voice& voice_;
    std::mt19937 random_;
    double cycles_ = 0;
};

/// A state-variable filter, in the form that stays stable while its cutoff moves.
class Resonator {
public:
    double pass(double input, Filter filter, double cutoff, double resonance) {
        // The tangent runs to infinity at 0.5, so the cutoff stops at 0.45 of the sample rate.
        const double gain = std::tan(std::numbers::pi * std::min(cutoff / SAMPLE_RATE, 0.45));
        const double damping = 1 / resonance;
        const double band = (bandState_ + gain * (input - lowState_)) / (1 + gain * (gain + damping));
        const double low = lowState_ + gain * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return filter == Filter::LOW ? low : filter == Filter::BAND ? band : input - damping * band - low;
    }

private:
    double bandState_ = 0;
    double lowState_ = 0;
};

}

Samples synthesise(const Voice& voice, unsigned seed) {
    const double duration = voice.length + voice.release;
    Samples samples(static_cast<std::size_t>(duration * SAMPLE_RATE));
    Oscillator oscillator(voice, seed);
    Resonator resonator;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double fading =
            voice.decay ? std::exp(-SIXTY_DECIBELS * std::max(0.0, time - voice.attack) / *voice.decay) : 1;
        const double pitch = slide(voice.pitch, time / voice.glide.value_or(voice.length));
        double value = oscillator.next(pitch * (1 + swing(voice.vibrato, time)), fading);
        if (voice.filter != Filter::NONE)
            value = resonator.pass(value, voice.filter, slide(voice.cutoff, time / voice.length), voice.resonance);
        // Applied after the filter, so that its ringing is faded out too. With a length of 0.18
        // and a release of 0.02, the gate is at 0.5 at 0.19 seconds.
        const double gate = std::min(1.0, time / voice.attack) * std::min(1.0, (duration - time) / voice.release);
        samples[i] = static_cast<float>(value * gate * fading * (1 + swing(voice.tremolo, time)));
    }
    return samples;
}

}
