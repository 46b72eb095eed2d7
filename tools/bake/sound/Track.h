#pragma once

#include "bake/sound/Voice.h"

#include <array>
#include <string>

namespace bake::sound {

/// Stereo sound, which grows to hold what is added to it.
class Track {
public:
    const std::array<Samples, 2>& channels() const { return channels_; }
    std::size_t size() const { return channels_[0].size(); }

    /// `pan` runs from -1, left, to 1.
    void add(const Samples& samples, double time, double gain, double pan);

    /// Puts the sound in a room; at an `amount` of 1 the echoes are about as loud as the sound.
    void reverberate(double amount);

    /// Lays all that rings on after `seconds` over the beginning, so that the track repeats without a seam.
    void loop(double seconds);

    /// Drops the inaudible end.
    void trim();

    /// Makes the loudest tenth of a second this loud, in decibels of full scale, or as near as its peaks allow.
    void level(double decibels);

    /// The file states the exact length, so that a decoder leaves no gap in a loop.
    std::string toMp3() const;

private:
    void resize(std::size_t size);
    double peak() const;
    double loudness() const;

    std::array<Samples, 2> channels_;
};

}
