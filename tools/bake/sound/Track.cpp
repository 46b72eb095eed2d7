/*
 * Mixes rendered voices into two channels of equal length and finishes the mix as MP3. add lays
 * samples over what is there and lengthens the track; reverberate, loop and trim reshape the whole
 * and leave both channels equally long, which the sums over both rely on. level measures loudness
 * and peak, so it belongs after them, and toMp3 encodes the result without changing it.
 */
#include "bake/sound/Track.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {

namespace {

/// Leaves room for the overshoot of MP3 decoding.
constexpr double MAX_PEAK = 0.8;
constexpr double INAUDIBLE = 0.001;
constexpr double ECHO_SECONDS = 1.6;
constexpr int MP3_QUALITY = 3;

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// Damped echoes between walls at odd distances, then smeared. `skew` sets the two ears apart.
Samples echoes(const Samples& dry, std::size_t skew) {
    Samples wet(dry.size());
    for (const std::size_t delay : {1117, 1187, 1277, 1361, 1423, 1493, 1559, 1619}) {
        Samples line(delay + skew);
        float dull = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The cell still holds what was written a full line ago, so it must be read before it
            // is overwritten. A line of 1117 samples is about 25 ms.
            float& cell = line[i % line.size()];
            wet[i] += cell * 0.2f;
            // Smooths what goes round again, so that high tones die sooner; the factor 0.8 below
            // makes each round weaker.
            dull += (cell - dull) * 0.6f;
            cell = dry[i] + dull * 0.8f;
        }
    }
    for (const std::size_t delay : {557, 443, 337, 223}) {
        Samples line(delay + skew);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& cell = line[i % line.size()];
            const float fed = wet[i] + cell * 0.5f;
            wet[i] = cell - fed * 0.5f;
            cell = fed;
        }
    }
    return wet;
}

}

void Track::resize(std::size_t size) {
    for (Samples& channel : channels_)
        channel.resize(size);
}

void Track::add(const Samples& samples, double time, double gain, double pan) {
    const std::size_t start = toSamples(time);
    resize(std::max(size(), start + samples.size()));
    for (const int side : {0, 1}) {
        // Splits the power, not the amplitude: in the middle both sides get 0.707 of the gain, and
        // the squares of the two shares add up to that of the gain. Outside -1 to 1 a root would
        // be NaN.
        const auto share = static_cast<float>(gain * std::sqrt((side == 0 ? 1 - pan : 1 + pan) / 2));
        for (std::size_t i = 0; i < samples.size(); ++i)
            channels_[side][start + i] += samples[i] * share;
    }
}

void Track::reverberate(double amount) {
    resize(size() + toSamples(ECHO_SECONDS));
    for (const int side : {0, 1}) {
        const Samples wet = echoes(channels_[side], side * 23);
        for (std::size_t i = 0; i < size(); ++i)
            channels_[side][i] += wet[i] * static_cast<float>(amount);
    }
}

void Track::loop(double seconds) {
    const std::size_t period = toSamples(seconds);
    if (period == 0) throw std::runtime_error("the loop is empty");
    for (Samples& channel : channels_) {
        // Later periods all fold onto the first: with a period of 100, samples 150 and 250 both
        // land on 50. A track shorter than the period is filled up with silence below.
        for (std::size_t i = period; i < channel.size(); ++i)
            channel[i % period] += channel[i];
    }
    resize(period);
}

void Track::trim() {
    const double floor = peak() * INAUDIBLE;
    std::size_t end = size();
    // A silent track has a floor of 0 and is cut to nothing, at which level then throws.
    while (end > 0 && std::abs(channels_[0][end - 1]) + std::abs(channels_[1][end - 1]) <= floor)
        --end;
    resize(end);
}

double Track::peak() const {
    float highest = 0;
    for (const Samples& channel : channels_) {
        for (const float sample : channel)
            highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

/// Deep bass counts for less, as it does to the ear and to a phone's speaker.
double Track::loudness() const {
    const std::size_t window = toSamples(0.1);
    std::vector<double> energy(size());
    double bass = 0, sum = 0, most = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        const double middle = (channels_[0][i] + channels_[1][i]) / 2;
        // Follows the slow part of the sound, below roughly 105 Hz, which the next line takes out.
        bass += (middle - bass) * 0.015;
        energy[i] = (middle - bass) * (middle - bass);
        // A running sum: the sample that leaves the window is taken off again.
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Track::level(double decibels) {
    const double highest = peak();
    if (highest == 0) throw std::runtime_error("it is silent");
    // The smaller gain wins. At -17 dB the target is 0.141: a loudness of 0.05 asks for 2.82, but
    // a peak of 0.4 allows 2.
    const auto gain = static_cast<float>(std::min(std::pow(10, decibels / 20) / loudness(), MAX_PEAK / highest));
    for (Samples& channel : channels_) {
        for (float& sample : channel)
            sample *= gain;
    }
}

std::string Track::toMp3() const {
    // Setting an encoder up fills tables that all encoders share.
    static std::mutex sharedTables;
    const std::lock_guard lock(sharedTables);

    // Declared after the lock, so the encoder is closed before the lock is released, even when
    // something throws.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_out_samplerate(encoder.get(), SAMPLE_RATE);
    lame_set_VBR(encoder.get(), vbr_default);
    lame_set_VBR_q(encoder.get(), MP3_QUALITY);
    if (lame_init_params(encoder.get()) < 0) throw std::runtime_error("the MP3 encoder does not start");

    // The worst case, by the encoder's manual, and its flush.
    std::vector<unsigned char> bytes(size() * 5 / 4 + 2 * 7200);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(encoder.get(), channels_[0].data(), channels_[1].data(),
                                                   static_cast<int>(size()), bytes.data(), room);
    const int tail = body < 0 ? body : lame_encode_flush(encoder.get(), bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("the MP3 encoder failed");
    // Written last because it describes the whole stream; it fills the frame that the encoder set
    // aside at the start.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}
