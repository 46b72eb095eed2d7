#pragma once

#include "host/Audio.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tests {

/// A sound device whose voices play until the test ends them. Only the bytes "broken" do not decode.
class RecordingAudio final : public host::Audio {
public:
    struct Playing {
        std::string bytes;
        bool loop;
        double volume;
        bool playing = true;
    };

    /// Every voice that was started, in order.
    std::vector<std::shared_ptr<Playing>> voices;
    /// As a phone's system offers it.
    std::string playbackMode;

    bool offersPlaybackMode() const override { return true; }
    void setPlaybackMode(std::string_view mode) override { playbackMode = mode; }

    std::shared_ptr<Clip> decode(std::string_view bytes) override {
        if (bytes == "broken") throw std::runtime_error("not a sound");
        return std::make_shared<Recorded>(bytes);
    }

    std::unique_ptr<Voice> play(const std::shared_ptr<Clip>& clip, bool loop, double volume) override {
        voices.push_back(std::make_shared<Playing>(Playing{static_cast<Recorded&>(*clip).bytes, loop, volume}));
        return std::make_unique<Handle>(voices.back());
    }

private:
    struct Recorded : Clip {
        explicit Recorded(std::string_view start) : bytes(start.substr(0, 32)) {}
        std::string bytes;
    };

    struct Handle : Voice {
        explicit Handle(std::shared_ptr<Playing> started) : state(std::move(started)) {}
        ~Handle() override { state->playing = false; }
        bool isPlaying() const override { return state->playing; }
        void setVolume(double volume) override { state->volume = volume; }
        std::shared_ptr<Playing> state;
    };
};

}
