#include "game/view/screens/battle/NotificationMediator.h"

#include "game/Texts.h"

namespace game::view {

NotificationMediator::NotificationMediator(Elements ui) : ui_(std::move(ui)) {
    const std::pair<const char*, std::string_view> fixedTexts[] = {
        {"playersScreen/attackerLabel", Texts::FIGHT_ATTACKER},
        {"playersScreen/defenderLabel", Texts::FIGHT_DEFENDER},
        {"fightNotification/text", Texts::FIGHT_FIGHT},
        {"timeLeftNotification/leftText", Texts::FIGHT_SEC_LEFT},
        {"timeLeftNotification/leftTextShadow", Texts::FIGHT_SEC_LEFT},
        {"elixirNotification/text", Texts::FIGHT_2X_ELIXIR},
        {"elixirNotification/textShadow", Texts::FIGHT_2X_ELIXIR},
        {"battleEndsNotification/text", Texts::FIGHT_ENDS_IN},
        {"suddenDeathNotification/text", Texts::FIGHT_DEATH},
        {"suddenDeathNotification/crownText", Texts::FIGHT_GET_CROWN},
        {"extraTimeNotification/extraText", Texts::FIGHT_UP60},
        {"matchOverNotification/text", Texts::FIGHT_MATCH_OVER},
    };
    for (const auto& [path, key] : fixedTexts)
        ui_.bind(path, key);
}

void NotificationMediator::setSplashScreenText(const std::string& text) {
    ui_.setText("trainingCampSplashScreen/text", text);
}

void NotificationMediator::setAttackerName(const std::string& name) {
    ui_.setText("playersScreen/attackerNameLabel", name);
}

void NotificationMediator::setDeffenderName(const std::string& name) {
    ui_.setText("playersScreen/defenderNameLabel", name);
}

void NotificationMediator::setTimeLeftNotificationText(int seconds) {
    setWithShadow("timeLeftNotification/numbersText", seconds);
}

void NotificationMediator::setExtraTimeNotificationNumberText(int seconds) {
    ui_.setText("extraTimeNotification/numberText", "+" + std::to_string(seconds));
}

void NotificationMediator::setTimeCounterNotificationText(int seconds) {
    setWithShadow("timeCounterNotification/text", seconds);
}

void NotificationMediator::setWithShadow(const std::string& path, int number) {
    ui_.setText(path, number);
    ui_.setText(path + "Shadow", number);
}

}
