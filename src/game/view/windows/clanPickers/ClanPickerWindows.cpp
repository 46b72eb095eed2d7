/*
 * Two pop-ups let the player pick a clan's emblem or its region with one tap. Both build their
 * list in onMediate and fill it in onOpen, and their items report a tap to the handler that they
 * inherit. That handler steps back and passes the picked value on through the ClanPickerData that
 * the picker was opened with, so a picker knows nothing of who asked.
 */
#include "game/view/windows/clanPickers/ClanPickerWindows.h"

#include "game/managers/clans/ClanBadgeManager.h"
#include "game/managers/clans/ClanManager.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/clanPickers/ClanPickerData.h"

namespace game::view {

namespace {

constexpr double CELL_SIDE = 193, CELL_GAP = 15, ROW_GAP = 20;

}

void ClanPickerMediator::describe(Describe<ClanPickerMediator>& type) {
    type.base<WindowMediator>();
}

void ClanPickerMediator::createPicker(const LayoutReference& layout, std::string_view titleKey) {
    createWindow(layout);
    setCloseButton(ui()["header/closeButton"]);
    // Written once: a later change of language leaves it.
    view().setTitle(localize(titleKey));
}

void ClanPickerMediator::onSelectHandler(Event& event) {
    // Fetched before the step back, while the picker is still open; the Ref then keeps it alive
    // for the callback. Opened without such data, the picker merely steps back.
    const auto caller = data<ClanPickerData>();
    back();
    if (!caller) return;
    caller->choose(event.data().toString());
    caller->invoke();
}

void ClanBadgeWindowPlacaholder::update(const std::string& badgeName) {
    key_ = badgeName;
    // A name without a picture leaves the cell's former one.
    ui().setTexture("icon", badgeName);
}

void ClanBadgeWindowMediator::describe(Describe<ClanBadgeWindowMediator>& type) {
    type.base<ClanPickerMediator>().inject("badges", &ClanBadgeWindowMediator::badges_);
}

void ClanBadgeWindowMediator::onMediate() {
    createPicker(LayoutEmbeds::WINDOW_CLAN_BADGE, Texts::CLAN_FLAG_SELECT);
    cells_ = {ui().at("scroll"), "box", LayoutEmbeds::WINDOW_CLAN_BADGE_PLACEHOLDER, selectHandler()};
}

void ClanBadgeWindowMediator::onOpen() {
    cells_.fill(badges_->list(), [](auto& cell, const BadgeTypes* badge) { cell.update(badge->name()); });
    FlowLayoutSupport grid(CELL_SIDE, CELL_SIDE, CELL_GAP, AlignLayout::NONE, AlignLayout::NONE);
    // The layout has to run before the height is read, since that is the result of the last
    // validate. The list must be told the height because the grid has placed the cells, squares of
    // 193 with gaps of 15.
    grid.validate(cells_.box());
    cells_.setHeight(grid.lastCalculatedHeight());
}

void ClanLocationsWindowPlaceholder::update(const ClanLocation& region, bool isCurrent) {
    key_ = region.key;
    ui().bind("text", region.name);
    ui().show("selection", isCurrent);
}

void ClanLocationsWindowMediator::describe(Describe<ClanLocationsWindowMediator>& type) {
    type.base<ClanPickerMediator>().inject("clans", &ClanLocationsWindowMediator::clans_);
}

void ClanLocationsWindowMediator::onMediate() {
    createPicker(LayoutEmbeds::WINDOW_CLAN_LOCATIONS, Texts::CLAN_REGION_SELECT);
    rows_ = {ui().at("scroll"), "box", LayoutEmbeds::WINDOW_CLAN_LOCATIONS_PLACEHOLDER, selectHandler()};
}

void ClanLocationsWindowMediator::onOpen() {
    const auto caller = data<ClanLocationsWindowData>();
    // Without a list of regions the picker opens empty.
    rows_.fill(clans_->locations().value_or(RecordList<ClanLocation>()),
               [&](auto& row, const Ref<ClanLocation>& region) {
                   // Keys are compared, not the names on show. With no caller data no row is
                   // marked.
                   row.update(*region, caller && caller->location == region->key);
               });
    rows_.stack(ROW_GAP);
}

}
