#pragma once

#include "game/managers/Fwd.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class NotificationManager;

/// Four buttons, each with its label, and the headings beside them.
class SettingsWindowView : public WindowView {
public:
    using WindowView::WindowView;

    DisplayObject& changeNameButton() const { return ui()["changeNameButton"]; }
    DisplayObject& musicButton() const { return ui()["musicButton"]; }
    DisplayObject& fxButton() const { return ui()["effectsButton"]; }
    DisplayObject& languageButton() const { return ui()["languageButton"]; }
    TouchController& changeNameController() const { return *changeNameController_; }
    TouchController& changeMusicController() const { return *changeMusicController_; }
    TouchController& changeFxController() const { return *changeFxController_; }
    TouchController& languageController() const { return *languageController_; }

    void setChangeNameButtonLabel(const std::string& text) const { ui().setText("changeNameButton/title", text); }
    void setMusicButtonLabel(const std::string& text) const { ui().setText("musicButton/title", text); }
    void setFxButtonLabel(const std::string& text) const { ui().setText("effectsButton/title", text); }
    void setLanguageButtonLabel(const std::string& text) const { ui().setText("languageButton/title", text); }
    void setMusicButtonTitle(const std::string& text) const { ui().setText("musicButtonTitle", text); }
    void setEffectsButtonTitle(const std::string& text) const { ui().setText("effectsButtonTitle", text); }
    void setLanguageButtonTitle(const std::string& text) const { ui().setText("languageButtonTitle", text); }
    /// The "on" background, or the "off" one.
    void setMusicState(bool on) const { showState("musicButton", on); }
    void setFxState(bool on) const { showState("effectsButton", on); }

protected:
    void onSetContent() override;

private:
    void showState(Elements::Path button, bool on) const;

    Weak<TouchController> changeNameController_, changeMusicController_, changeFxController_, languageController_;
};

/// Music and sounds, and the ways to the language and to the player's name.
class SettingsWindowMediator : public WindowMediator {
public:
    static void describe(Describe<SettingsWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override { refresh(); }

    void refresh() const;
    void onMusic() const;
    void onEffects() const;
    void onChangeName();
    SettingsWindowView& settingsView() const { return view<SettingsWindowView>(); }

    Weak<UserManager> user_;
    Weak<NotificationManager> notifications_;
};

}
