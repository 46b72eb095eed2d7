#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"
#include "game/Sounds.h"

namespace stage::sound {
class SoundGroup;
class SoundInstance;
class SoundLibrary;
}
namespace game {
class Application;
}

namespace game::modules {

class IAssetProvider;
class ILogger;
class SoundChannel;
class SoundManager;

class Channel : public common::system::Enum {
public:
    static void describe(Describe<Channel>& type);
    static const Channel MUSIC, FX;

    /// Starting a sound fades the channel's others out.
    const bool oneInstance;

private:
    Channel(const char* name, bool one) : Enum(name), oneInstance(one) {}
};

/// One id on one channel. It remembers only the instance that it started last.
/// An id that has no sound costs an error in the log.
class SoundController : public EventDispatcher {
public:
    static void describe(Describe<SoundController>& type);

    SoundController(SoundChannel& channel, std::string id) : channel_(channel), id_(std::move(id)) {}

    SoundController& play() { return start(false); }
    SoundController& playLoop() { return start(true); }
    /// Plays that id when a sound started by `play` has ended.
    SoundController& enqueue(std::string_view id);
    void fadeOut();
    /// Also empties the queue.
    SoundController& stop();

    const std::string& id() const { return id_; }
    /// Whether the instance that it started last still sounds.
    bool isPlaying() const;

private:
    SoundController& start(bool loop);
    void prepare();
    void playNext();

    SoundChannel& channel_;
    std::string id_;
    Weak<IAssetProvider> assets_;
    Weak<ILogger> logger_;
    Ref<stage::sound::SoundInstance> instance_;
    std::vector<std::string> queue_;
};

class SoundChannel : public Object {
public:
    static void describe(Describe<SoundChannel>& type);

    SoundChannel(SoundManager& manager, const Channel& channel);

    SoundController& getBy(std::string_view id);
    SoundController& play(std::string_view id) { return makeRoomFor("play", id).play(); }
    SoundController& playLoop(std::string_view id) { return makeRoomFor("playLoop", id).playLoop(); }
    SoundController& stop(std::string_view id) { return getBy(id).stop(); }
    SoundChannel& fadeOut();

    bool mute() const;
    void setMute(bool mute);

private:
    friend class SoundController;

    SoundController& makeRoomFor(const char* operation, std::string_view id);

    SoundManager& manager_;
    const Channel& channel_;
    Weak<IInjector> injector_;
    Weak<ILogger> logger_;
    stage::sound::SoundGroup& group_;
    std::map<std::string, Ref<SoundController>, std::less<>> controllers_;
};

/// All music and effects: `sounds_->fx().play(Sounds::SOUND_USE_CARD)`. It is silent while the application is inactive.
class SoundManager : public EventDispatcher {
public:
    static void describe(Describe<SoundManager>& type);

    SoundManager(IInjector& injector, IAssetProvider& assetProvider, ILogger& logger, Application& application,
                 NativeStage& nativeStage);

    SoundChannel& getChannel(const Channel& channel);
    SoundChannel& music() { return getChannel(Channel::MUSIC); }
    SoundChannel& fx() { return getChannel(Channel::FX); }

    bool mute() const;
    void setMute(bool mute);

private:
    friend class SoundChannel;
    friend class SoundController;

    void applyVolume();

    Weak<IInjector> injector_;
    Weak<IAssetProvider> assets_;
    Weak<ILogger> logger_;
    Weak<Application> application_;
    Ref<stage::sound::SoundLibrary> library_;
    std::map<const Channel*, Ref<SoundChannel>> channels_;
};

struct SoundConfiguration : IConfigurable {
    static void describe(Describe<SoundConfiguration>& type);

    void config(IContext&) override {}
};

struct SoundExtension : ExtensionOf<SoundExtension> {
    void extend(IContext& context) override { context.install<SoundConfiguration, SoundManager>(); }
};

}
