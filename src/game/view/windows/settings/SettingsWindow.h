/*
 * Splits the settings window in two: a view that knows the paths of the layout's elements, and a
 * mediator that knows the user's settings. Opening the window runs refresh, which pushes the
 * current settings through the view's setters. Taps travel the other way, from the view's touch
 * controllers to the mediator's handlers.
 */
#pragma once

#include "game/managers/Fwd.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class NotificationManager;

/// Four buttons, each with its label, and the headings beside them.
class SettingsWindowView : public WindowView {
public:
    static void describe(Describe<SettingsWindowView>& type);

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    DisplayObject& changeNameButton() const { return ui()["changeNameButton"]; }
    DisplayObject& musicButton() const { return ui()["musicButton"]; }
    // The same control goes by three names: fx in these methods, "effectsButton" in the layout and
    // sounds in the user's settings.
    DisplayObject& fxButton() const { return ui()["effectsButton"]; }
    DisplayObject& languageButton() const { return ui()["languageButton"]; }
    // The controller accessors dereference weak references that setContent fills, so they may be
    // used only after it has run.
    TouchController& changeNameController() const { return *changeNameController_; }
    TouchController& changeMusicController() const { return *changeMusicController_; }
    TouchController& changeFxController() const { return *changeFxController_; }
    TouchController& languageController() const { return *languageController_; }

    // These take keys, except the language's name, which stands as it is.
    void setChangeNameButtonLabel(std::string_view key) const { ui().bind("changeNameButton/title", key); }
    void setMusicButtonLabel(std::string_view key) const { ui().bind("musicButton/title", key); }
    void setFxButtonLabel(std::string_view key) const { ui().bind("effectsButton/title", key); }
    // This is plain text and not bound to a key, so a new language name appears only when refresh
    // sets it again.
    void setLanguageButtonLabel(const std::string& name) const { ui().setText("languageButton/title", name); }
    // The heading is an element of its own, beside the button; the label set by
    // setMusicButtonLabel lies inside the button, at "musicButton/title".
    void setMusicButtonTitle(std::string_view key) const { ui().bind("musicButtonTitle", key); }
    void setEffectsButtonTitle(std::string_view key) const { ui().bind("effectsButtonTitle", key); }
    void setLanguageButtonTitle(std::string_view key) const { ui().bind("languageButtonTitle", key); }
    /// The "on" background, or the "off" one.
    void setMusicState(bool on) const { showState("musicButton", on); }
    void setFxState(bool on) const { showState("effectsButton", on); }

private:
    // The button must have the children "backgroundEnabled" and "backgroundDisabled".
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
    // Opens the name window only while the user may change the name, and otherwise shows a notice.
    void onChangeName();
    SettingsWindowView& settingsView() const { return view<SettingsWindowView>(); }

    Weak<UserManager> user_;
    Weak<NotificationManager> notifications_;
};

}
