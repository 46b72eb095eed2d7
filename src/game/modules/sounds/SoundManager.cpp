/*
 * Plays sounds by id on channels that share one sound library. The manager makes a channel when it
 * is first asked for, and a channel does the same with a controller for each id; both get their
 * dependencies from the injector after construction, so they are to be had through `getChannel`
 * and `getBy`. Playing through a channel first fades its other sounds where it allows just one,
 * then the controller prepares the sound and starts an instance. The master volume follows whether
 * the application is active and is kept apart from the mute flags.
 */
#include "game/modules/sounds/SoundManager.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/logs/Logger.h"
#include "host/Audio.h"
#include "host/Host.h"
#include "stage/display/Stage.h"
#include "stage/sound/SoundLibrary.h"

namespace game::modules {

namespace {

/// The playback mode of a phone's game: it mixes with other applications' sounds, and the silent switch silences it.
constexpr std::string_view AMBIENT = "ambient";

}

const Channel Channel::MUSIC("music", true), Channel::FX("fx", false);

void Channel::describe(Describe<Channel>& type) {
    type.base<Enum>().constant("MUSIC", MUSIC).constant("FX", FX);
}

void SoundController::describe(Describe<SoundController>& type) {
    type.base<EventDispatcher>()
        .inject("assetProvider", &SoundController::assets_)
        .inject("logger", &SoundController::logger_);
}

// A failure is logged and not passed on, so callers can chain further calls either way. If it
// comes before the new instance is assigned, `instance_` still refers to the earlier one.
SoundController& SoundController::start(bool loop) {
    try {
        prepare();
        instance_ = channel_.group_.play(id_, loop);
        // Only a sound that plays once serves the queue when it ends.
        if (!loop) instance_->completed.add({this, &SoundController::playNext});
        // The new sound rises from silence while `makeRoomFor` lets the others fade, so the two
        // cross over.
        if (channel_.channel_.oneInstance) instance_->fadeFrom(0, 1);
    } catch (const std::exception& error) {
        logger_->error(formatString("[SoundController][{0}] invalid sound id: {1}", loop ? "playLoop" : "play", id_),
                       &error);
    }
    return *this;
}

// Runs before each start, as `play` finds the sound in the group by its id. An embedded sound is
// preferred to a file. Note that the two calls take the id at different places.
void SoundController::prepare() {
    if (const auto embedded = assets_->getSound(id_))
        channel_.group_.addSound(id_, embedded);
    else
        channel_.group_.loadSound(assets_->getSoundsFilePath(id_ + Sounds::SOUND_TYPE), id_);
}

SoundController& SoundController::enqueue(std::string_view id) {
    queue_.emplace_back(id);
    return *this;
}

// Takes one entry for each sound that ends. The next sound runs on the controller of its own id,
// which has its own queue: with B and C queued on A, the end of A starts B, and C waits here until
// A has been played again.
void SoundController::playNext() {
    if (queue_.empty()) return;
    // Copied, since the erase destroys the string in the queue.
    const std::string next = queue_.front();
    queue_.erase(queue_.begin());
    channel_.play(next);
}

// Reaches only the instance started last, and leaves the queue as it is.
void SoundController::fadeOut() {
    if (instance_) instance_->fadeTo(0);
}

SoundController& SoundController::stop() {
    if (instance_) instance_->stop();
    queue_.clear();
    return *this;
}

bool SoundController::isPlaying() const {
    return instance_ && instance_->isPlaying();
}

void SoundChannel::describe(Describe<SoundChannel>& type) {
    type.inject("injector", &SoundChannel::injector_).inject("logger", &SoundChannel::logger_);
}

SoundChannel::SoundChannel(SoundManager& manager, const Channel& channel)
    : manager_(manager), channel_(channel), group_(manager.library_->group(channel.toString())) {
    // The library's own choice for an id that still sounds: on a channel of one sound at a time it starts over, so
    // that no copy is left that the channel could no longer fade.
    if (channel.oneInstance) group_.mostCopies = 1;
}

SoundController& SoundChannel::getBy(std::string_view id) {
    auto found = controllers_.find(id);
    if (found == controllers_.end()) {
        const auto controller = make<SoundController>(*this, std::string(id));
        // Before this the controller has neither assets nor logger, and `start` uses both.
        injector_->inject(*controller);
        found = controllers_.emplace(id, controller).first;
    }
    return *found->second;
}

// Only the channel's own `play` and `playLoop` come through here: playing a controller got from
// `getBy` directly neither logs nor fades the others.
SoundController& SoundChannel::makeRoomFor(const char* operation, std::string_view id) {
    logger_->note(formatString("[game.modules.sounds.SoundChannel][{0}] {1}", operation, id));
    if (channel_.oneInstance)
        for (const auto& [otherId, other] : controllers_)
            if (otherId != id) other->fadeOut();
    return getBy(id);
}

SoundChannel& SoundChannel::fadeOut() {
    for (const auto& [id, controller] : controllers_)
        controller->fadeOut();
    return *this;
}

// Concerns this channel's group alone; the manager's own flag lies on the library.
bool SoundChannel::mute() const {
    return group_.mute;
}

void SoundChannel::setMute(bool mute) {
    group_.mute = mute;
}

void SoundManager::describe(Describe<SoundManager>& type) {
    type.base<EventDispatcher>().constructor<IInjector&, IAssetProvider&, ILogger&, Application&, NativeStage&>();
}

SoundManager::SoundManager(IInjector& injector, IAssetProvider& assetProvider, ILogger& logger,
                           Application& application, NativeStage& nativeStage)
    : injector_(injector), assets_(assetProvider), logger_(logger), application_(application),
      library_(make<stage::sound::SoundLibrary>(currentHost())) {
    for (const std::string_view type : {NativeStage::ACTIVATE, NativeStage::DEACTIVATE})
        nativeStage.addEventListener(type, {this, &SoundManager::applyVolume});
    // Sets the volume for the state at construction, as the listeners only hear of later changes.
    applyVolume();
    host::Audio& audio = currentHost().audio();
    try {
        // A host that refuses the mode does not stop the manager from being made; the exception is
        // dropped.
        if (Environment::isMobile() && audio.offersPlaybackMode()) audio.setPlaybackMode(AMBIENT);
    } catch (const std::exception&) {
    }
}

SoundChannel& SoundManager::getChannel(const Channel& channel) {
    // The key is the address of the constant, and the channel keeps a reference to it, so the
    // constant must outlive the manager. The first lookup inserts an empty `Ref`, which is filled
    // below.
    Ref<SoundChannel>& made = channels_[&channel];
    if (!made) {
        made = make<SoundChannel>(*this, channel);
        injector_->inject(*made);
    }
    return *made;
}

bool SoundManager::mute() const {
    return library_->mute;
}

void SoundManager::setMute(bool mute) {
    library_->mute = mute;
}

// Asks the application and not the event, so one handler serves both events and the constructor.
// As `mute` is not touched, coming back to the game does not undo a mute.
void SoundManager::applyVolume() {
    library_->masterVolume = application_->active() ? 1 : 0;
}

void SoundConfiguration::describe(Describe<SoundConfiguration>& type) {
    type.base<IConfigurable>();
}

}
