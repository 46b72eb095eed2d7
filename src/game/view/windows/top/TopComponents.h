#pragma once

#include "game/managers/tops/TopManager.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// The switch between a page's two lists. Every tap dispatches its side, also the one already chosen.
class LocalGlobalButtonComponent : public EventDispatcher {
public:
    static constexpr std::string_view GLOBAL = "global", LOCAL = "local";

    explicit LocalGlobalButtonComponent(Elements box);

    DisplayObject& globalButton() const { return ui_["globalButton"]; }
    DisplayObject& localButton() const { return ui_["localButton"]; }
    TextLabel& globalButtonTitle() const { return ui_.text("globalButton/title"); }
    TextLabel& localButtonTitle() const { return ui_.text("localButton/title"); }

    void show() const { ui_.show({}, true); }
    void hide() const { ui_.show({}, false); }
    /// The global side looks chosen; nothing is dispatched.
    void setDefault() const { showChosen(GLOBAL); }

private:
    void showChosen(std::string_view chosen) const;

    Elements ui_;
};

/// The panel of last season's first three, over the global list of players. Its places stay hidden until the first
/// list comes, for the rest of the run.
class TopTreePlayersComponent : public EventDispatcher {
public:
    static constexpr int PLACES = 3;

    static void describe(Describe<TopTreePlayersComponent>& type) { type.base<EventDispatcher>(); }

    explicit TopTreePlayersComponent(Elements panel) : ui_(std::move(panel)) {}

    void initialize();
    /// An absent list counts as an empty one.
    void updateFirstTree(const TopManager::Users& best);
    DisplayObject& viewButton() const { return ui_["top3PlayersView/viewButton"]; }

private:
    void showPlaces(bool visible) const;

    Elements ui_;
    bool placesShown_ = false;
};

}
