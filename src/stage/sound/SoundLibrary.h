#pragma once

#include "base/Signal.h"
#include "stage/sound/Sound.h"

#include <map>

namespace stage::sound {

/// One playing of a sound. Its group keeps it for as long as it sounds.
class SoundInstance final : public virtual Object {
public:
    static constexpr double FADE_SECONDS = 1;

    SoundInstance(Ref<Sound> sound, bool loop) : sound_(std::move(sound)), loop_(loop) {}

    /// Also while its sound is still loading.
    bool isPlaying() const { return bool(sound_); }
    bool isLoop() const { return loop_; }
    double volume() const { return volume_; }

    void fadeFrom(double from, double to, double seconds = FADE_SECONDS);
    /// A fade to 0 stops it in the end.
    void fadeTo(double to, double seconds = FADE_SECONDS);
    void stop();

    /// It played to its end; a stop does not count.
    Signal<> completed;

private:
    friend class SoundGroup;

    void advance(host::Host& host, double seconds, double gain);

    Ref<Sound> sound_;
    std::unique_ptr<host::Audio::Voice> voice_;
    bool loop_;
    double volume_ = 1, target_ = 1, changePerSecond_ = 0;
};

/// Sounds by id that are muted together.
class SoundGroup final {
public:
    explicit SoundGroup(host::Host& host) : host_(host) {}

    void addSound(const std::string& id, Ref<Sound> sound) { sounds_[id] = std::move(sound); }
    /// Does nothing when the id has its sound already.
    void loadSound(const std::string& address, const std::string& id);

    /// An id that still sounds starts a further copy, up to `mostCopies`; then the oldest copy makes room.
    Ref<SoundInstance> play(const std::string& id, bool loop = false);

    /// More copies of one effect, as from a crowd that strikes at once, only make it louder.
    static constexpr int MOST_COPIES = 3;

    bool mute = false;
    int mostCopies = MOST_COPIES;

private:
    friend class SoundLibrary;

    void advance(double seconds, double gain);

    host::Host& host_;
    std::map<std::string, Ref<Sound>> sounds_;
    std::vector<Ref<SoundInstance>> playing_;
};

/// The named groups of one client. It runs with its host's frames, and keeps the host alive.
class SoundLibrary final : public virtual Object {
public:
    explicit SoundLibrary(host::Host& host);

    SoundGroup& group(const std::string& name) { return groups_.try_emplace(name, *host_).first->second; }

    bool mute = false;
    double masterVolume = 1;

private:
    void advance(double seconds);

    Ref<host::Host> host_;
    std::map<std::string, SoundGroup> groups_;
};

}
