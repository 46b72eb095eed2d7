#pragma once

#include "game/managers/tops/TopManager.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// The switch between a page's two lists. Every tap dispatches its side, also the one already chosen.
class LocalGlobalButtonComponent : public EventDispatcher {
public:
    static constexpr std::string_view GLOBAL = "global", LOCAL = "local";

    explicit LocalGlobalButtonComponent(Elements box);

    void setVisible(bool visible) const { ui_.show({}, visible); }
    /// The global side looks chosen; nothing is dispatched.
    void setDefault() const { showChosen(GLOBAL); }

private:
    void showChosen(std::string_view chosen) const;

    Elements ui_;
};

/// The panel of last season's first three, over the global list of players.
class TopTreePlayersComponent {
public:
    TopTreePlayersComponent(const Elements& panel, const Listener<>& onViewButton);

    void updateFirstTree(const TopManager::Users& best) const;

private:
    Elements ui_;
};

}
