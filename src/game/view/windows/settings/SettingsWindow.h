#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class NotificationManager;

using SettingsWindowView = WindowView;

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

    Weak<UserManager> user_;
    Weak<NotificationManager> notifications_;
};

}
