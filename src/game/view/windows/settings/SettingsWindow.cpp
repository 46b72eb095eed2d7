#include "game/view/windows/settings/SettingsWindow.h"

#include "game/managers/user/UserManager.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/windows/language/LanguageWindow.h"

namespace game::view {

namespace {

void showSwitch(const Elements& button, bool on, const char* onKey, const char* offKey) {
    button.show("backgroundEnabled", on);
    button.show("backgroundDisabled", !on);
    button.bind("title", on ? onKey : offKey);
}

}

void SettingsWindowMediator::describe(Describe<SettingsWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("user", &SettingsWindowMediator::user_)
        .inject("notifications", &SettingsWindowMediator::notifications_);
}

void SettingsWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_SETTINGS);
    ui().bind("title", Texts::SETTINGS);
    ui().bind("musicButtonTitle", Texts::MUSIC);
    ui().bind("effectsButtonTitle", Texts::SOUND);
    ui().bind("languageButtonTitle", Texts::LANGUAGE);
    ui().bind("changeNameButton/title", Texts::CHANGE_NAME);
    ui().button("musicButton", {this, &SettingsWindowMediator::onMusic});
    ui().button("effectsButton", {this, &SettingsWindowMediator::onEffects});
    ui().button("changeNameButton", {this, &SettingsWindowMediator::onChangeName});
    ui().button("languageButton",
                {this, [this] { openFromHere(WindowId::LANGUAGE_SELECT, make<LanguageWindowData>()); }});
}

void SettingsWindowMediator::refresh() const {
    const UserSettings& settings = user_->settings();
    showSwitch(ui().at("musicButton"), settings.music(), Texts::ON, Texts::OFF);
    showSwitch(ui().at("effectsButton"), settings.sounds(), Texts::ON_S, Texts::OFF_S);
    ui().setText("languageButton/title", kit_->localization().name());
    ui().setText("name", user_->userName());
    ui()["changeNameButton"].setSaturated(user_->canChangeName);
}

void SettingsWindowMediator::onMusic() const {
    user_->settings().setMusic(!user_->settings().music());
    refresh();
}

void SettingsWindowMediator::onEffects() const {
    user_->settings().setSounds(!user_->settings().sounds());
    refresh();
}

void SettingsWindowMediator::onChangeName() {
    if (!user_->canChangeName) return notifications_->notify(Texts::NAME_ERROR2);
    openFromHere(WindowId::CHANGE_NAME);
}

}
