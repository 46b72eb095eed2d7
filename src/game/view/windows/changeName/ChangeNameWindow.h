#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class NotificationManager;

/// The name's one-line input in the game's colour, over a line of explanation, and the confirm button.
class ChangeNameView : public WindowView {
public:
    static void describe(Describe<ChangeNameView>& type);

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    TextEntry& textInput() const;
    TextLabel& description() const { return ui().text("description"); }
    DisplayObject& button() const { return ui()["button"]; }
    TouchController& buttonController() const { return *buttonController_; }

private:
    Weak<TouchController> buttonController_;
};

/// Lets the player choose a name, which he may do once.
class ChangeNameMediator : public WindowMediator {
public:
    static void describe(Describe<ChangeNameMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;
    void onConfirm();
    ChangeNameView& nameView() const { return view<ChangeNameView>(); }

    Weak<UserManager> user_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
};

}
