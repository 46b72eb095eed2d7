#pragma once

#include <memory>
#include <string_view>

namespace host {

/// The sound device. This base is a machine without one: a sound is over as soon as it starts, a loop never.
class Audio {
public:
    /// A decoded sound.
    class Clip {
    public:
        virtual ~Clip() = default;
    };

    /// One playing of a clip. It stops when it is let go.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual bool isPlaying() const = 0;
        /// From 0 to 1.
        virtual void setVolume(double volume) = 0;
    };

    virtual ~Audio() = default;

    /// Takes MP3, on any thread. Throws when the bytes are no sound.
    virtual std::shared_ptr<Clip> decode(std::string_view bytes);
    virtual std::unique_ptr<Voice> play(const std::shared_ptr<Clip>& clip, bool loop, double volume);

    /// Whether the system lets an application say how its sounds mix with the others'. A desktop and a page do not.
    virtual bool offersPlaybackMode() const { return false; }
    /// "ambient" mixes them in, and the system's silent switch silences them.
    virtual void setPlaybackMode(std::string_view mode) { static_cast<void>(mode); }
};

}
