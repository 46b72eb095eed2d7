/*
 * Shows the user's settings and writes changes back to them. The view attaches a touch controller
 * to each of its four buttons, and the mediator listens to those controllers. A tap on music or
 * sound flips the stored value and then runs refresh, which redraws the labels and backgrounds
 * from the settings, so the window keeps no on/off state of its own. The language and name buttons
 * lead to other windows instead.
 */
#include "game/view/windows/settings/SettingsWindow.h"

#include "game/managers/user/UserManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/language/LanguageWindow.h"

namespace game::view {

void SettingsWindowView::describe(Describe<SettingsWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

void SettingsWindowView::setContent(const Elements& layout) {
    // The buttons below are looked up through ui(), so the base class has to take the layout
    // before them.
    WindowView::setContent(layout);
    const auto attach = [this](DisplayObject& button) {
        ui().kit().toolTips().bind(button);
        return Weak<TouchController>(TouchController::attach(button, true));
    };
    changeNameController_ = attach(changeNameButton());
    changeMusicController_ = attach(musicButton());
    changeFxController_ = attach(fxButton());
    languageController_ = attach(languageButton());
}

// One background shows at a time: with on = false, "backgroundEnabled" is hidden and
// "backgroundDisabled" is shown.
void SettingsWindowView::showState(Elements::Path button, bool on) const {
    ui().at(button).show("backgroundEnabled", on);
    ui().at(button).show("backgroundDisabled", !on);
}

void SettingsWindowMediator::describe(Describe<SettingsWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("user", &SettingsWindowMediator::user_)
        .inject("notifications", &SettingsWindowMediator::notifications_);
}

void SettingsWindowMediator::onMediate() {
    // The view and its touch controllers must exist before the listeners below can be added to
    // them.
    createWindow(LayoutEmbeds::WINDOW_SETTINGS);
    SettingsWindowView& window = settingsView();
    constexpr std::string_view TAP = TouchControllerEvent::CLICK_WITHOUT_DRAG;
    window.changeMusicController().addEventListener(TAP, {this, &SettingsWindowMediator::onMusic});
    window.changeFxController().addEventListener(TAP, {this, &SettingsWindowMediator::onEffects});
    window.changeNameController().addEventListener(TAP, {this, &SettingsWindowMediator::onChangeName});
    window.languageController().addEventListener(
        TAP, {this, [this] { openFromHere(WindowId::LANGUAGE_SELECT, make<LanguageWindowData>()); }});
}

void SettingsWindowMediator::refresh() const {
    const UserSettings& settings = user_->settings();
    SettingsWindowView& window = settingsView();
    window.setMusicState(settings.music());
    window.setMusicButtonLabel(settings.music() ? Texts::ON : Texts::OFF);
    window.setFxState(settings.sounds());
    // Sound has its own pair of text keys, ON_S and OFF_S, apart from the ON and OFF of music.
    window.setFxButtonLabel(settings.sounds() ? Texts::ON_S : Texts::OFF_S);
    window.setLanguageButtonLabel(kit_->localization().name());
    window.setMusicButtonTitle(Texts::MUSIC);
    window.setEffectsButtonTitle(Texts::SOUND);
    window.setLanguageButtonTitle(Texts::LANGUAGE);
    window.setChangeNameButtonLabel(Texts::CHANGE_NAME);
    ui().bind("title", Texts::SETTINGS);
    // The button loses its colour when the name may not be changed, but it still takes taps;
    // onChangeName answers those with a notice.
    window.changeNameButton().setSaturated(user_->canChangeName);
}

void SettingsWindowMediator::onMusic() const {
    // The setting is changed before the redraw, because refresh reads it back: music that was on
    // is stored as off, and the label then turns to OFF.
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
