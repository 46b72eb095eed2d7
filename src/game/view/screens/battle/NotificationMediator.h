#pragma once

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// The banners over one of the battle's screens. The battle decides when each shows.
class NotificationMediator : public EventDispatcher, public IBattleNotifications {
public:
    explicit NotificationMediator(Elements ui);

    Container& splashScreen() const override { return banner("trainingCampSplashScreen"); }
    Container& playersScreen() const override { return banner("playersScreen"); }
    Container& fightNotification() const override { return banner("fightNotification"); }
    Container& timeLeftNotification() const override { return banner("timeLeftNotification"); }
    Container& elixirNotification() const override { return banner("elixirNotification"); }
    Container& battleEndsNotification() const override { return banner("battleEndsNotification"); }
    Container& timeCounterNotification() const override { return banner("timeCounterNotification"); }
    Container& extraTimeNotification() const override { return banner("extraTimeNotification"); }
    Container& suddenDeathNotification() const override { return banner("suddenDeathNotification"); }
    Container& matchOverNotification() const override { return banner("matchOverNotification"); }

    void setSplashScreenText(const std::string& text) override;
    void setAttackerName(const std::string& name) override;
    void setDeffenderName(const std::string& name) override;
    void setTimeLeftNotificationText(int seconds) override;
    void setExtraTimeNotificationNumberText(int seconds) override;
    void setTimeCounterNotificationText(int seconds) override;

private:
    Container& banner(std::string_view name) const { return ui_.get<Container>(name); }
    void setWithShadow(const std::string& path, int number);

    Elements ui_;
};

}
