#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class NotificationManager;

using ChangeNameView = WindowView;

/// Lets the player choose a name, which he may do once.
class ChangeNameMediator : public WindowMediator {
public:
    static void describe(Describe<ChangeNameMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onConfirm();
    TextEntry& input() const;

    Weak<UserManager> user_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
};

}
