#pragma once

#include "game/view/clans/ClanSettingsForm.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

/// Stands for one round of editing. A picker returns to the window with the same object, and that keeps the edits.
class ClanEditorWindowData : public WindowData {
public:
    Ref<WindowData> copy() const override { return make<ClanEditorWindowData>(); }
};

using ClanEditWindowView = WindowView;

/// Changes the settings of the clan that the clan window was showing: the player's own.
class ClanEditWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ClanEditWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void apply();

    Weak<ClanManager> clans_;
    Weak<ServerRequest> request_;
    Ref<ClanSettingsForm> form_;
    Ref<WindowData> round_;
};

}
