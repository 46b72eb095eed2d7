/*
 * Plays sound through SDL_mixer, or hands out the plain Audio object when no device opens.
 * MixerAudio decodes bytes into clips, and a voice plays a clip on one mixer channel. The audio
 * object and its clips share the Device, and a voice holds its clip, so the mixer closes after the
 * last of them is gone. The owners table tells which voice last took a channel.
 */
#include "host/sdl/MixerAudio.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

namespace host::sdl {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNELS = 32;

/// Stays open for as long as any clip or voice needs it.
struct Device {
    // Undoes the two steps of openAudio in reverse: the mixer closes before the audio subsystem
    // under it quits.
    ~Device() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The mixer hands a finished voice's channel to the next one.
    std::array<const Audio::Voice*, CHANNELS> owners{};
};

struct MixerClip final : Audio::Clip {
    MixerClip(std::shared_ptr<Device> opened, Mix_Chunk* decoded) : device(std::move(opened)), chunk(decoded) {}
    // The body runs before the device member is released, so the chunk is freed while the mixer is
    // still open.
    ~MixerClip() override { Mix_FreeChunk(chunk); }

    std::shared_ptr<Device> device;
    Mix_Chunk* chunk;
};

class MixerVoice final : public Audio::Voice {
public:
    /// With every channel taken, the voice is over at once.
    MixerVoice(std::shared_ptr<MixerClip> clip, bool loop, double volume)
        : clip_(std::move(clip)), channel_(Mix_GroupAvailable(-1)) {
        if (channel_ < 0) return;
        clip_->device->owners[channel_] = this;
        setVolume(volume);
        Mix_PlayChannel(channel_, clip_->chunk, loop ? -1 : 0);
    }

    ~MixerVoice() override {
        if (!ownsChannel()) return;
        Mix_HaltChannel(channel_);
        clip_->device->owners[channel_] = nullptr;
    }

    bool isPlaying() const override { return ownsChannel() && Mix_Playing(channel_); }

    void setVolume(double volume) override {
        // A volume of 0.5 becomes 64, as MIX_MAX_VOLUME is 128.
        if (ownsChannel()) Mix_Volume(channel_, toInt(volume * MIX_MAX_VOLUME));
    }

private:
    // A voice keeps its channel number after its sound ends, and a newer voice may have taken the
    // channel since. Without this test, the old voice would halt the new one or change its volume.
    bool ownsChannel() const { return channel_ >= 0 && clip_->device->owners[channel_] == this; }

    std::shared_ptr<MixerClip> clip_;
    int channel_;
};

class MixerAudio final : public Audio {
public:
    std::shared_ptr<Clip> decode(std::string_view bytes) override {
        // The final 1 has the mixer close the SDL_RWops itself, on failure too.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
        if (!chunk) throw Error(Mix_GetError());
        return std::make_shared<MixerClip>(device_, chunk);
    }

    std::unique_ptr<Voice> play(const std::shared_ptr<Clip>& clip, bool loop, double volume) override {
        return std::make_unique<MixerVoice>(std::static_pointer_cast<MixerClip>(clip), loop, volume);
    }

private:
    std::shared_ptr<Device> device_ = std::make_shared<Device>();
};

}

std::unique_ptr<Audio> openAudio() {
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialised && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) == 0) {
        Mix_AllocateChannels(CHANNELS);
        return std::make_unique<MixerAudio>();
    }
    Log::info(std::string("no sound device, so the game is silent: ") + SDL_GetError());
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<Audio>();
}

}
