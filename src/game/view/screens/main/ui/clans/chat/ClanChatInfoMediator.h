#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// The chat's header: the player's own clan at a glance.
class ClanChatInfoMediator : public Object {
public:
    static void describe(Describe<ClanChatInfoMediator>& type);

    explicit ClanChatInfoMediator(Elements header) : ui_(std::move(header)) {}

    void initialize();

private:
    void refresh() const;
    void openClan() const;

    Weak<ClanManager> clans_;
    Weak<WindowsManager> windows_;
    Elements ui_;
};

}
