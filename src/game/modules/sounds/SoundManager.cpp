#include "game/modules/sounds/SoundManager.h"

#include "game/application/Application.h"
#include "game/application/Environment.h"
#include "game/modules/assets/IAssetProvider.h"
#include "game/modules/logs/Logger.h"
#include "stage/display/Stage.h"
#include "stage/sound/SoundLibrary.h"

namespace game::modules {

const Channel Channel::MUSIC("music", true), Channel::FX("fx", false);

void Channel::describe(Describe<Channel>& type) {
    type.base<Enum>().constant("MUSIC", MUSIC).constant("FX", FX);
}

void SoundController::describe(Describe<SoundController>& type) {
    type.base<EventDispatcher>();
}

SoundController& SoundController::start(bool loop) {
    const bool isMusic = channel_.channel_.oneInstance;
    if (isMusic && isPlaying() && instance_->isLoop() == loop) {
        instance_->fadeTo(1);
        return *this;
    }
    try {
        prepare();
        if (isMusic) fadeOut();
        instance_ = channel_.group_.play(id_, loop);
        // Only a sound that plays once serves the queue when it ends.
        if (!loop) instance_->completed.add({this, &SoundController::playNext});
        if (isMusic) instance_->fadeFrom(0, 1);
    } catch (const std::exception& error) {
        channel_.manager_.logger_->error(
            formatString("[SoundController][{0}] invalid sound id: {1}", loop ? "playLoop" : "play", id_), &error);
    }
    return *this;
}

void SoundController::prepare() {
    const IAssetProvider& assets = *channel_.manager_.assets_;
    if (const auto embedded = assets.getSound(id_))
        channel_.group_.addSound(id_, embedded);
    else
        channel_.group_.loadSound(assets.getSoundsFilePath(id_ + Sounds::SOUND_TYPE), id_);
}

SoundController& SoundController::enqueue(std::string_view id) {
    queue_.emplace_back(id);
    return *this;
}

void SoundController::playNext() {
    if (queue_.empty()) return;
    const std::string next = queue_.front();
    queue_.erase(queue_.begin());
    channel_.play(next);
}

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

SoundChannel::SoundChannel(SoundManager& manager, const Channel& channel)
    : manager_(manager), channel_(channel), group_(manager.library_->group(channel.toString())) {}

SoundController& SoundChannel::getBy(std::string_view id) {
    auto found = controllers_.find(id);
    if (found == controllers_.end())
        found = controllers_.emplace(id, make<SoundController>(*this, std::string(id))).first;
    return *found->second;
}

SoundController& SoundChannel::makeRoomFor(const char* operation, std::string_view id) {
    manager_.logger_->note(formatString("[game.modules.sounds.SoundChannel][{0}] {1}", operation, id));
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

bool SoundChannel::mute() const {
    return group_.mute;
}

void SoundChannel::setMute(bool mute) {
    group_.mute = mute;
}

void SoundManager::describe(Describe<SoundManager>& type) {
    type.base<EventDispatcher>().constructor<IAssetProvider&, ILogger&, Application&>();
}

SoundManager::SoundManager(IAssetProvider& assetProvider, ILogger& logger, Application& application)
    : assets_(assetProvider), logger_(logger), application_(application),
      library_(make<stage::sound::SoundLibrary>(currentHost())) {
    for (const std::string_view type : {NativeStage::ACTIVATE, NativeStage::DEACTIVATE})
        application.addEventListener(type, {this, &SoundManager::applyVolume});
    applyVolume();
}

SoundChannel& SoundManager::getChannel(const Channel& channel) {
    Ref<SoundChannel>& made = channels_[&channel];
    if (!made) made = make<SoundChannel>(*this, channel);
    return *made;
}

bool SoundManager::mute() const {
    return library_->mute;
}

void SoundManager::setMute(bool mute) {
    library_->mute = mute;
}

void SoundManager::applyVolume() {
    library_->masterVolume = application_->active() ? 1 : 0;
}

void SoundConfiguration::describe(Describe<SoundConfiguration>& type) {
    type.base<IConfigurable>();
}

}
