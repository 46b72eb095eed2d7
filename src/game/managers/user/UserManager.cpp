/*
 * Takes the player's profile from the server, keeps it and announces what has changed. INITIALIZE
 * goes out only when all the fields of a profile are in place, so its listeners can read them from
 * the manager. The settings apply a change locally and then send the whole set to the server.
 * Setters built on std::exchange store first and compare with the old value, which keeps an equal
 * one from causing events or requests.
 */
#include "game/managers/user/UserManager.h"

#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/net/ServerRequest.h"

namespace game::managers {

// Meant for events sent by UserManager::announce(); CHANGE_SETTINGS carries the UserSettings as
// its data.
Ref<UserManager> UserEvent::userManager() const {
    return data().as<UserManager>();
}

void UserSettings::describe(Describe<UserSettings>& type) {
    type.base<EventDispatcher>()
        .inject("soundManager", &UserSettings::soundManager_)
        .inject("localization", &UserSettings::localization_)
        .inject("request", &UserSettings::request_);
}

void UserSettings::setLanguage(const std::string& language) {
    // An empty optional equals no string, so the first pick goes through even when that language
    // is already in use.
    if (std::exchange(language_, language) == language) return;
    localization_->setLanguage(*language_);
    commit();
}

void UserSettings::setSounds(bool on) {
    if (std::exchange(sounds_, on) == on) return;
    soundManager_->fx().setMute(!on);
    commit();
}

void UserSettings::setMusic(bool on) {
    if (std::exchange(music_, on) == on) return;
    soundManager_->music().setMute(!on);
    commit();
}

void UserSettings::setInfo(const UserSettingsInfo& info) {
    setMusic(info.music);
    setSounds(info.sounds);
}

void UserSettings::commit() {
    dispatchEventAs<UserEvent>(UserEvent::CHANGE_SETTINGS, false, this);
    // Until the player picks a language, the one in use is sent in its place.
    request_->settings(language_.value_or(localization_->language()), sounds_, music_);
}

void UserInfoManager::describe(Describe<UserInfoManager>& type) {
    type.constructor<>();
}

Ref<InitializeUserInfo> UserInfoManager::info() const {
    return make<InitializeUserInfo>();
}

void UserManager::describe(Describe<UserManager>& type) {
    type.base<EventDispatcher, IPreloaderDependency>()
        .constructor<UserInfoManager&, UserSettings&, ServerRequest&>()
        .inject("timer", &UserManager::timer_);
}

UserManager::UserManager(UserInfoManager& userInfo, UserSettings& userSettings, ServerRequest& request)
    : userInfo_(userInfo), settings_(&userSettings), request_(request) {}

void UserManager::initializeUser() {
    InitializeUserInfoRequest request(userInfo_->info());
    request_->initializeUserInfo(request);
}

void UserManager::updateInfo(const UserInfo& info) {
    copyPlainFields(info);
    setDonatedToday(info.donatedToday);
    // If the server says 30 s and the clock reads 100, the offset is -70, and at 160 the getter
    // gives 90.
    cardsRequestOffset_ = info.timeFromLastCardsRequest - timer_->time();
    trainingWins_ = info.trainingCount;
    announce(UserEvent::TRAINING_PROGRESS);
    if (info.settings) settings_->setInfo(*info.settings);

    // Set before INITIALIZE, because Step0 runs again on that event and would go on waiting if
    // initialized() were still false. The win count is in place by then too, for the tutorial's
    // check of trainingMode().
    initialized_ = true;
    announce(UserEvent::INITIALIZE);
    announce(UserEvent::CHANGE);
    dispatchEventAs<PreloaderDependencyEvent>(PreloaderDependencyEvent::COMPLETE);
}

void UserManager::copyPlainFields(const UserInfo& info) {
    // Written straight to the field, so a new profile causes no CHANGE_NAME.
    name_ = info.name;
    id = info.id;
    accessLevel = info.userAccessLevel;
    serverKey = info.serverKey;
    selectedDeck = info.selectedDeck;
    canChangeName = info.canChangeName;
    banReason = info.banReason;
    timeToCLanChange = info.timeToCLanChange;
    banRemainingTime = info.banRemainingTime;
    tutorialFinished = info.tutorialFinished;
    isLinked = info.isLinked;
    shareReportText = info.shareReportText;
    createTime = info.createTime;
    timeBeforeChangeName = info.timeBeforeChangeName;
}

// The win that takes the count from 3 to 4 ends training and is still announced; later ones are
// not counted.
void UserManager::onFightWin() {
    if (!trainingMode()) return;
    ++trainingWins_;
    announce(UserEvent::TRAINING_PROGRESS);
}

void UserManager::setDonatedToday(int count) {
    if (std::exchange(donatedToday_, count) != count) dispatchEventAs<UserEvent>(UserEvent::DONATED_TODAY_COUND);
}

double UserManager::timeFromLastCardsRequest() const {
    return timer_->time() + cardsRequestOffset_;
}

void UserManager::setTimeFromLastCardsRequest(double seconds) {
    cardsRequestOffset_ = seconds - timer_->time();
    announce(UserEvent::CHANGE);
}

void UserManager::announce(std::string_view event) {
    dispatchEventAs<UserEvent>(event, false, this);
}

}
