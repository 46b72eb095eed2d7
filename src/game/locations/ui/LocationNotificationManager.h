#pragma once

#include "game/locations/LocationManagers.h"

namespace game::locations {

/// Decides which banner shows when, from the opening splash to the fight-end window. Banners fade in real time,
/// whatever the battle's speed; they end with the battle.
class LocationNotificationManager : public LocationManager {
public:
    static void describe(Describe<LocationNotificationManager>& type);

private:
    static constexpr int MINUTE = 60, HALF_MINUTE = 30, COUNTDOWN = 12;

    struct Progress {
        bool minuteShown = false, halfMinuteShown = false, countingDown = false;
        /// The next second to announce.
        int nextTick = COUNTDOWN;
    };

    void initialize() override;
    void deinitialize() override;
    void onLoaded();
    void mapBanners();
    void writeTexts();
    void onPostStep();
    void countDown();
    void onAdditionalTime();
    void onFinish();

    Weak<IBaseBattleScreenMediator> screen_;
    Weak<LocationFightManager> fightManager_;
    Weak<SoundManager> soundManager_;
    Weak<BattleNotificationManager> banners_;
    Weak<WindowsManager> windows_;
    Weak<ILocalizeProvider> localizer_;
    Weak<ArenaRecordMap> arenas_;
    Weak<ArenaManager> arenaManager_;

    Weak<IBattleNotifications> display_;
    Progress progress_;
};

}
