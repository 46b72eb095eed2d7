/*
 * Plays sounds in named groups that advance with the host's frames. `play` only queues an
 * instance; a later `advance` asks for its clip, starts the voice once there is one and applies
 * the fade. A stopped or finished instance gives up its sound, which is how its group knows to
 * drop it.
 */
#include "stage/sound/SoundLibrary.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "host/Host.h"

#include <algorithm>
#include <cmath>

namespace stage::sound {

void SoundInstance::fadeFrom(double from, double to, double seconds) {
    volume_ = from;
    fadeTo(to, seconds);
}

void SoundInstance::fadeTo(double to, double seconds) {
    target_ = to;
    // From 1 to 0 in 2 seconds is 0.5 a second, so a frame of 0.1 seconds takes off 0.05.
    if (seconds > 0)
        changePerSecond_ = std::abs(to - volume_) / seconds;
    else
        volume_ = to;
}

void SoundInstance::stop() {
    voice_.reset();
    sound_.reset();
}

void SoundInstance::advance(host::Host& host, double seconds, double gain) {
    if (!sound_) return;
    volume_ += std::clamp(target_ - volume_, -changePerSecond_ * seconds, changePerSecond_ * seconds);
    // Testing the target too lets a fade in start from 0.
    if (sound_->failed() || (target_ <= 0 && volume_ <= 0)) return stop();

    if (!voice_) {
        if (const auto clip = sound_->clip(host)) voice_ = host.audio().play(clip, loop_, volume_ * gain);
    } else if (voice_->isPlaying()) {
        voice_->setVolume(volume_ * gain);
    } else {
        // Stopped first, so that a listener of `completed` finds it no longer playing.
        stop();
        completed();
    }
}

void SoundGroup::loadSound(const std::string& address, const std::string& id) {
    if (!sounds_.contains(id)) addSound(id, Sound::at(host_, address));
}

Ref<SoundInstance> SoundGroup::play(const std::string& id, bool loop) {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) throw ArgumentError("no sound is registered as " + id);
    const auto isCopy = [&](const Ref<SoundInstance>& instance) { return instance->sound_ == found->second; };
    // Stopped copies have no sound and so do not count. Copies stand in the order they were
    // started, so with a limit of 3 the fourth stops the first.
    if (std::count_if(playing_.begin(), playing_.end(), isCopy) >= mostCopies)
        (*std::find_if(playing_.begin(), playing_.end(), isCopy))->stop();
    return playing_.emplace_back(make<SoundInstance>(found->second, loop));
}

void SoundGroup::advance(double seconds, double gain) {
    // By index: a listener of "completed" may play the next sound.
    for (std::size_t i = 0; i < playing_.size(); ++i)
        guarded([&, instance = playing_[i]] { instance->advance(host_, seconds, mute ? 0 : gain); });
    std::erase_if(playing_, [](const Ref<SoundInstance>& instance) { return !instance->isPlaying(); });
}

SoundLibrary::SoundLibrary(host::Host& host) : host_(&host) {
    host.frame.add({this, &SoundLibrary::advance});
}

void SoundLibrary::advance(double seconds) {
    // Muting passes a gain of 0 instead of skipping the group, so fades run on.
    for (auto& [name, group] : groups_)
        group.advance(seconds, mute ? 0 : masterVolume);
}

}
