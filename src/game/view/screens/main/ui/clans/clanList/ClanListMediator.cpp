#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 5;

}

void ClanListItemView::update(const Ref<ClansListItem>& clan) {
    key_ = clan->id;
    const Elements box = ui().at("itemBox");
    showEmblem(box, "clanGerb", clan->icon);
    box.setText("name", clan->name);
    box.setText("count", outOf(clan->membersCount, CLAN_CAPACITY));
    box.setText("trophy", clan->rating);
}

void ClanRowsPage::describe(Describe<ClanRowsPage>& type) {
    type.base<ClanSubPage>().inject("windows", &ClanRowsPage::windows_);
}

void ClanRowsPage::createRows(bool windowHasBackButton) {
    const auto openClan = [this, windowHasBackButton](int clanId) {
        windows_->open(WindowId::CLAN_INFO, make<ClanInfoWindowData>(clanId, windowHasBackButton));
    };
    rows_ = {ui_.at("scrollContainer"), "spriteBox", LayoutEmbeds::CLAN_LIST_ITEM, {this, openClan}};
}

void ClanRowsPage::updateContent(const RecordList<ClansListItem>& list) {
    rows_.fill(list, &ClanListItemView::update);
    rows_.stack(ROW_GAP);
    pane().setVerticalScrollPosition(0);
}

void ClanListMediator::describe(Describe<ClanListMediator>& type) {
    type.base<ClanRowsPage>();
}

void ClanListMediator::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_LIST);
    const Elements header = ui_.at("scrollContainer/spriteBox/headerBox");
    header.bind("title1", Texts::CLANS_LIST_HEADER1);
    header.bind("title2", Texts::CLANS_LIST_HEADER2);
    header.bind("title3", Texts::CLANS_LIST_HEADER3);
    createRows(false);
}

}
