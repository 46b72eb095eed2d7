#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// The chat's header: the player's own clan at a glance.
class ClanChatInfoMediator : public Object {
public:
    static void describe(Describe<ClanChatInfoMediator>& type);

    /// Finds the header's elements, and wires its buttons.
    void setContent(const Elements& header);
    const Elements& content() const { return ui_; }
    /// Follows the player's clan from now on.
    void initialize();

private:
    void refresh() const;
    void showOnline() const;
    void openClan() const;

    Weak<ClanManager> clans_;
    Weak<WindowsManager> windows_;
    Elements ui_;
};

}
