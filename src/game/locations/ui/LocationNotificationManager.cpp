/*
 * Turns the course of a fight into banners on the battle screen. Loading the location ties each
 * banner to its display, its seconds and a callback, and only then are the fight's events listened
 * to. Some banners lead to others through their callbacks, while the time notices come from
 * comparing the remaining time with progress_ after each step. The end of the fight shows one last
 * banner, whose callback opens the results window.
 */
#include "game/locations/ui/LocationNotificationManager.h"

#include "game/Sounds.h"
#include "game/Texts.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/records/ArenaRecord.h"
#include "game/view/notifications/BattleNotificationManager.h"
#include "game/view/screens/battle/NotificationMediator.h"
#include "stage/display/Container.h"

namespace game::locations {

using Banner = BattleNotificationType;

void LocationNotificationManager::describe(Describe<LocationNotificationManager>& type) {
    type.base<LocationManager>()
        .inject("screen", &LocationNotificationManager::screen_)
        .inject("fightManager", &LocationNotificationManager::fightManager_)
        .inject("soundManager", &LocationNotificationManager::soundManager_)
        .inject("banners", &LocationNotificationManager::banners_)
        .inject("windows", &LocationNotificationManager::windows_)
        .inject("localizer", &LocationNotificationManager::localizer_)
        .inject("arenas", &LocationNotificationManager::arenas_)
        .inject("arenaManager", &LocationNotificationManager::arenaManager_);
}

void LocationNotificationManager::initialize() {
    listen(location(), LocationEvent::LOADED, {this, &LocationNotificationManager::onLoaded});
}

void LocationNotificationManager::deinitialize() {
    banners_->clear();
}

/// A screen without banners gets no checks either: there would be nothing to write them on.
void LocationNotificationManager::onLoaded() {
    // Each loaded location starts with no notice shown and the countdown at its first second.
    progress_ = {};
    display_ = screen_->notifications();
    if (!display_) return;
    // The handlers below use display_ without a check, so they are attached only once it is known
    // to be there.
    listen(*fightManager_, StepEvent::POST_STEP, {this, &LocationNotificationManager::onPostStep});
    listen(*fightManager_, LocationEvent::ADDITIONAL_TIME, {this, &LocationNotificationManager::onAdditionalTime});
    listen(*fightManager_, LocationEvent::FINISH, {this, &LocationNotificationManager::onFinish});
    mapBanners();
    writeTexts();
    // The players and fight banners follow from the splash, so a replay goes without all three.
    if (!location().isReplay()) banners_->show(Banner::SPLASH);
}

void LocationNotificationManager::mapBanners() {
    using Handler = BattleNotificationData::Callback;
    // The callback holds next by reference, so whatever is passed here must outlive the mapping.
    const auto then = [this](const Banner& next) { return Handler(this, [this, &next] { banners_->show(next); }); };
    // The fight is asked when the callback runs, not when it is mapped: if extra time has begun by
    // then, the elixir banner is left out.
    const Handler announceElixir(this, [this] {
        if (!fightManager_->isAdditionalTime()) banners_->show(Banner::ELIXIR);
    });
    // Until this has run, countDown uses up its seconds without showing a number, so the numbers
    // do not cover the banner that introduces them.
    const Handler startCountdown(this, [this] { progress_.countingDown = true; });
    const Handler openResults(this, [this] { windows_->open(WindowId::FIGHT_END); });

    const IBattleNotifications& display = *display_;
    banners_->map(Banner::SPLASH, display.splashScreen(), 3, then(Banner::PLAYERS));
    banners_->map(Banner::PLAYERS, display.playersScreen(), 2, then(Banner::FIGHT));
    banners_->map(Banner::FIGHT, display.fightNotification(), 1.5, nullptr);
    // The 60 and 30 second banners share one display object. Its text is therefore written just
    // before each is shown, in onPostStep.
    banners_->map(Banner::TIME_LEFT_60, display.timeLeftNotification(), 2, announceElixir);
    banners_->map(Banner::TIME_LEFT_30, display.timeLeftNotification(), 2, nullptr);
    banners_->map(Banner::ELIXIR, display.elixirNotification(), 2, nullptr);
    banners_->map(Banner::BATTLE_ENDS_IN, display.battleEndsNotification(), 2, startCountdown);
    banners_->map(Banner::TIME_COUNTER, display.timeCounterNotification(), 0.8, nullptr);
    banners_->map(Banner::EXTRA_TIME, display.extraTimeNotification(), 2, then(Banner::SUDDEN_DEATH));
    banners_->map(Banner::SUDDEN_DEATH, display.suddenDeathNotification(), 2, nullptr);
    banners_->map(Banner::MATCH_OVER, display.matchOverNotification(), 2, openResults);
}

void LocationNotificationManager::writeTexts() {
    // An owner without a player gets an empty name instead of a null access.
    const auto nameOf = [this](int ownerId) {
        const PlayerFightInfo* player = location().getPlayer(ownerId);
        return player ? player->name : std::string();
    };
    display_->setAttackerName(nameOf(location().topPlayerId()));
    display_->setDeffenderName(nameOf(location().bottomPlayerId()));

    // With no arena reached the level is -1, so the record may be missing; the splash text is then
    // left blank.
    const Ref<ArenaRecord> arena = arenas_->getByLevel(arenaManager_->currentArenaLevel());
    if (location().type() == FightType::TRAINING)
        display_->setSplashScreenText(localizer_->localize(Texts::FIGHT_TRAIN));
    else
        display_->setSplashScreenText(arena ? localizer_->localize(arena->name) : std::string());
}

void LocationNotificationManager::onPostStep() {
    const double left = fightManager_->remainingTime();
    // The mark is set only once the time is reached, because && stops before the exchange
    // otherwise. From then on the exchange returns true, and the banner and sound are not repeated
    // on later steps.
    if (left <= MINUTE && !std::exchange(progress_.minuteShown, true)) {
        display_->setTimeLeftNotificationText(MINUTE);
        banners_->show(Banner::TIME_LEFT_60);
        soundManager_->fx().play(Sounds::SOUND_MINUTE_LEFT);
    }
    if (left <= HALF_MINUTE && !std::exchange(progress_.halfMinuteShown, true)) {
        display_->setTimeLeftNotificationText(HALF_MINUTE);
        banners_->show(Banner::TIME_LEFT_30);
    }
    // At most one second is taken per step. If a step jumps from 9.5 to 7.5 with nextTick at 9,
    // this step announces 9 and the next one 8. At 0 the countdown is over.
    if (progress_.nextTick > 0 && left <= progress_.nextTick) countDown();
}

void LocationNotificationManager::countDown() {
    // At 12 this shows the introduction and lowers nextTick to 11. While countingDown is still
    // false, the seconds that follow are dropped rather than saved up, so the first number shown
    // is the one current when the callback has run.
    const int second = progress_.nextTick--;
    if (second == COUNTDOWN) banners_->show(Banner::BATTLE_ENDS_IN);
    if (!progress_.countingDown) return;
    display_->setTimeCounterNotificationText(second);
    banners_->show(Banner::TIME_COUNTER);
    soundManager_->fx().play(Sounds::SOUND_SECOND_LEFT);
}

void LocationNotificationManager::onAdditionalTime() {
    display_->setExtraTimeNotificationNumberText(LocationFightManager::ADDITIONAL_TIME);
    banners_->show(Banner::EXTRA_TIME);
    // Lets the 30 second notice appear once more, now for extra time. The other marks in progress_
    // keep their values.
    progress_.halfMinuteShown = false;
}

void LocationNotificationManager::onFinish() {
    // The results window is not opened here but by this banner's callback, so the player sees the
    // banner first.
    banners_->show(Banner::MATCH_OVER);
}

}
