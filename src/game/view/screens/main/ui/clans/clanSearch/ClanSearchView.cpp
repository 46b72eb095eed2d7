/*
 * Builds the search page from its layout and turns taps on its buttons into events, so that the
 * listener decides what a tap means. The filter buttons share one table of paths and events. The
 * search, show and hide buttons have handlers of their own, because they also change which of the
 * two boxes under the header is visible. No filter value is kept here.
 */
#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchView.h"

#include "stage/controls/TextEntry.h"

namespace game::view {

void ClanSearchView::describe(Describe<ClanSearchView>& type) {
    type.base<EventDispatcher>().inject("kit", &ClanSearchView::kit_);
}

void ClanSearchView::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_SEARCH);
    const ButtonOptions onClick{.countDrags = true, .glow = true};
    const Elements header = headerBox(), panel = advancedSearchOnBox();
    header.button("searchButtonBox", {this, &ClanSearchView::search}, onClick);
    header.button("advancedSearchOffBox/showButtonBox", {this, &ClanSearchView::showAdvanced}, onClick);
    panel.button("hideButtonBox", {this, &ClanSearchView::hideAdvanced}, onClick);
    const std::pair<Elements::Path, std::string_view> buttons[] = {
        {"selectLocationBox/selectButton", ON_SELECT_LOCATION},
        {"membersBox/fromCountBox/buttonLeft", ON_MEMBERS_FROM_LEFT},
        {"membersBox/fromCountBox/buttonRight", ON_MEMBERS_FROM_RIGHT},
        {"membersBox/toCountBox/buttonLeft", ON_MEMBERS_TO_LEFT},
        {"membersBox/toCountBox/buttonRight", ON_MEMBERS_TO_RIGHT},
        {"clanPointsBox/fromCountBox/buttonLeft", ON_POINTS_LEFT},
        {"clanPointsBox/fromCountBox/buttonRight", ON_POINTS_RIGHT},
        {"iCanJoinBox/joinButton", ON_CAN_JOIN},
    };
    // The handler keeps its own copy of the event's name, as the table is gone by the time of a
    // tap.
    for (const auto& [path, event] : buttons)
        panel.button(path, {this, [this, event = event] { dispatchEventWith(event); }}, onClick);
}

std::string ClanSearchView::inputString() const {
    return ui_.get<TextEntry>("headerBox/inputBox/inputText").text();
}

void ClanSearchView::setInputString(std::string_view value) const {
    ui_.get<TextEntry>("headerBox/inputBox/inputText").setText(std::string(value));
}

void ClanSearchView::showAdvanced() {
    headerBox().show("advancedSearchOffBox", false);
    headerBox().show("advancedSearchOnBox");
    dispatchEventWith(ON_SHOW_ADVANCED);
}

void ClanSearchView::hideAdvanced() {
    headerBox().show("advancedSearchOnBox", false);
    headerBox().show("advancedSearchOffBox");
    dispatchEventWith(ON_HIDE_ADVANCED);
}

void ClanSearchView::search() {
    // The trigger goes out before the panel folds, so a listener that runs during the dispatch
    // still finds the filter open. ON_HIDE_ADVANCED follows, even when the panel was closed
    // already.
    dispatchEventWith(Event::TRIGGERED);
    hideAdvanced();
}

}
