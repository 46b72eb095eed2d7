/*
 * Ties the battle's banners to their layout once, then rewrites only the texts that change. The
 * constructor looks up the banner containers, looks up the labels that vary, and binds the wording
 * that stays the same to its text keys. The setters write into the labels found there and show or
 * hide nothing. Whoever shows a banner should therefore set its text first, or the player sees the
 * previous one.
 */
#include "game/view/screens/battle/NotificationMediator.h"

#include "game/Texts.h"

namespace game::view {

NotificationMediator::NotificationMediator(const Elements& ui) {
    // Each row pairs the address of a field with the name of its element, so one loop can fill
    // them all. A new banner needs a field, a getter and a row here. Without the row the field
    // stays unset, and the getter dereferences it unchecked.
    const std::pair<Weak<Container>*, const char*> banners[] = {
        {&splashScreen_, "trainingCampSplashScreen"},
        {&playersScreen_, "playersScreen"},
        {&fightNotification_, "fightNotification"},
        {&timeLeftNotification_, "timeLeftNotification"},
        {&elixirNotification_, "elixirNotification"},
        {&battleEndsNotification_, "battleEndsNotification"},
        {&suddenDeathNotification_, "suddenDeathNotification"},
        {&extraTimeNotification_, "extraTimeNotification"},
        {&timeCounterNotification_, "timeCounterNotification"},
        {&matchOverNotification_, "matchOverNotification"},
    };
    for (const auto& [banner, name] : banners)
        *banner = ui.get<Container>(name);

    // Only labels that a setter rewrites are kept. A path names the banner first and then the
    // label inside it.
    const std::pair<Weak<TextLabel>*, const char*> texts[] = {
        {&splashText_, "trainingCampSplashScreen/text"},
        {&attackerName_, "playersScreen/attackerNameLabel"},
        {&defenderName_, "playersScreen/defenderNameLabel"},
        {&numbersText_, "timeLeftNotification/numbersText"},
        {&numbersTextShadow_, "timeLeftNotification/numbersTextShadow"},
        {&extraNumberText_, "extraTimeNotification/numberText"},
        {&counterText_, "timeCounterNotification/text"},
        {&counterTextShadow_, "timeCounterNotification/textShadow"},
    };
    for (const auto& [text, path] : texts)
        *text = ui.text(path);

    // These labels get their wording from a key and have no setter. Where a text has a shadow,
    // both rows must carry the same key, or the shadow shows different words from the text above
    // it.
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
        ui.bind(path, key);
}

void NotificationMediator::setSplashScreenText(const std::string& text) {
    splashText_->setText(text);
}

void NotificationMediator::setAttackerName(const std::string& name) {
    attackerName_->setText(name);
}

void NotificationMediator::setDeffenderName(const std::string& name) {
    defenderName_->setText(name);
}

// The shadow is a label of its own, so both must get the same number.
void NotificationMediator::setTimeLeftNotificationText(int seconds) {
    numbersText_->setText(std::to_string(seconds));
    numbersTextShadow_->setText(std::to_string(seconds));
}

// The plus sign is part of the text: 60 shows as "+60".
void NotificationMediator::setExtraTimeNotificationNumberText(int seconds) {
    extraNumberText_->setText("+" + std::to_string(seconds));
}

void NotificationMediator::setTimeCounterNotificationText(int seconds) {
    counterText_->setText(std::to_string(seconds));
    counterTextShadow_->setText(std::to_string(seconds));
}

}
