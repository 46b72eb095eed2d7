/*
 * Gives the battle access to its banners through an interface: getters hand out the containers,
 * and setters fill in names, messages and seconds. All of them work on elements that the
 * constructor has already found, so no call searches the layout again. The object holds the
 * elements weakly, so the layout has to be kept alive elsewhere for as long as the battle uses
 * this.
 */
#pragma once

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// The banners over one of the battle's screens. The battle decides when each shows.
class NotificationMediator : public EventDispatcher, public IBattleNotifications {
public:
    /// Finds every banner and text at once, so a layout that lacks one fails here and not in the middle of a fight.
    explicit NotificationMediator(const Elements& ui);

    // The getters return references without a check, relying on the constructor having filled the
    // fields. The caller shows, hides or animates the container itself.
    Container& splashScreen() const override { return *splashScreen_; }
    Container& playersScreen() const override { return *playersScreen_; }
    Container& fightNotification() const override { return *fightNotification_; }
    Container& timeLeftNotification() const override { return *timeLeftNotification_; }
    Container& elixirNotification() const override { return *elixirNotification_; }
    Container& battleEndsNotification() const override { return *battleEndsNotification_; }
    Container& timeCounterNotification() const override { return *timeCounterNotification_; }
    Container& extraTimeNotification() const override { return *extraTimeNotification_; }
    Container& suddenDeathNotification() const override { return *suddenDeathNotification_; }
    Container& matchOverNotification() const override { return *matchOverNotification_; }

    void setSplashScreenText(const std::string& text) override;
    void setAttackerName(const std::string& name) override;
    void setDeffenderName(const std::string& name) override;
    // The three setters that take seconds print the whole number as it is, without minutes or
    // padding.
    void setTimeLeftNotificationText(int seconds) override;
    void setExtraTimeNotificationNumberText(int seconds) override;
    void setTimeCounterNotificationText(int seconds) override;

private:
    // Weak references into the layout, assigned once in the constructor and not changed
    // afterwards.
    Weak<Container> splashScreen_, playersScreen_, fightNotification_, timeLeftNotification_, elixirNotification_,
        battleEndsNotification_, timeCounterNotification_, extraTimeNotification_, suddenDeathNotification_,
        matchOverNotification_;
    Weak<TextLabel> splashText_, attackerName_, defenderName_, numbersText_, numbersTextShadow_, counterText_,
        counterTextShadow_, extraNumberText_;
};

}
