/*
 * Shows clans as rows in a scroll and opens a clan's window when its row is tapped. ClanRowsPage
 * does the shared work: it makes rows on demand, fills them from a list, lays them out and answers
 * their taps. A page that derives from it builds its own view and then calls createRows, which
 * must come before the first updateContent. ClanListMediator is such a page, with three header
 * titles above its rows.
 */
#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/widgets/Scrolling.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"

namespace game::view {

void ClanListItemView::describe(Describe<ClanListItemView>& type) {
    type.base<EventDispatcher>().inject("kit", &ClanListItemView::kit_);
}

void ClanListItemView::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_LIST_ITEM);
    // The empty path makes the row's root the button. The event carries the row itself, from which
    // onSelect reads the clan's id.
    ui_.button({}, {this, [this] { dispatchEventWith(SELECT, false, this); }}, {.glow = true});
}

void ClanListItemView::update(const ClansListItem& item) {
    // Rows are filled again with other clans, so the id must change along with the texts, or a tap
    // would open the clan shown before.
    id_ = item.id;
    location_ = item.location;
    ui_.setText("itemBox/name", item.name);
    ui_.setText("itemBox/count", outOf(item.membersCount, CLAN_CAPACITY));
    ui_.setText("itemBox/trophy", item.rating);
    // A badge that this version lacks shows the default one, and not the badge of the clan that the row showed before.
    setClanIcon(item.icon.empty() || !kit_->texture(item.icon) ? DEFAULT_BADGE : std::string_view(item.icon));
}

void ClanListItemView::setClanIcon(std::string_view texture) const {
    ui_.setTexture("itemBox/clanGerb", texture);
}

void ClanListView::describe(Describe<ClanListView>& type) {
    type.inject("kit", &ClanListView::kit_);
}

void ClanListView::initialize() {
    ui_ = kit_->build(LayoutEmbeds::CLAN_LIST);
}

void ClanRowsPage::describe(Describe<ClanRowsPage>& type) {
    type.base<ClanSubPage>().inject("windows", &ClanRowsPage::windows_).inject("waiting", &ClanRowsPage::waiting_);
}

// Sets the pane, the box and the culling that updateContent uses without a check. The flag is kept
// for the windows that taps open later.
void ClanRowsPage::createRows(ScrollPane& scroll, SpriteBox& box, bool windowHasBackButton) {
    pane_ = &scroll;
    box_ = &box;
    windowHasBackButton_ = windowHasBackButton;
    culling_ = &ScrollerController::cullRows(scroll, box);
    scroll.setClipContent(true);
    rows_ = {box, [this] { return createRow(); }};
}

// The tap listener is added once here, when the row is made, and not at each fill, which would add
// it again for a row in use.
Ref<ClanListItemView> ClanRowsPage::createRow() {
    const Ref<ClanListItemView> row = kit_->create<ClanListItemView>();
    row->addEventListener(ClanListItemView::SELECT, {this, &ClanRowsPage::onSelect});
    row->initialize();
    return row;
}

void ClanRowsPage::updateContent(const RecordList<ClansListItem>& list) {
    // The waiting sign goes before the rows are filled, so an empty list ends the wait too.
    waiting_->hideWait(ui_.root());
    rows_.fill(list, [this](ClanListItemView& row, const Ref<ClansListItem>& item) {
        row.update(*item);
        box_->insert(&row.content());
    });
    // The order matters. The layout places all the box's children, with whatever stands above the
    // rows, and yields the total height; the box takes that height; the pane then measures the box
    // anew; and culling comes last, as it depends on the final places.
    layout_.invalidate();
    layout_.validate(box_->children(), box_->contentWidth(), box_->contentHeight());
    box_->setContentHeight(layout_.lastCalculatedHeight());
    pane_->readjustLayout();
    culling_->validate();
}

void ClanRowsPage::onSelect(Event& event) const {
    // The id is read at the tap, so it is that of the clan the row shows now.
    const int clanId = event.data().as<ClanListItemView>()->id();
    windows_->open(WindowId::CLAN_INFO, make<ClanInfoWindowData>(clanId, windowHasBackButton_));
}

void ClanListMediator::describe(Describe<ClanListMediator>& type) {
    type.base<ClanRowsPage>();
}

void ClanListMediator::initialize() {
    view_ = kit_->create<ClanListView>();
    view_->initialize();
    ui_ = view_->content();
    LocalizationManager& texts = kit_->localization();
    texts.bind(view_->headerTitle1(), Texts::CLANS_LIST_HEADER1);
    texts.bind(view_->headerTitle2(), Texts::CLANS_LIST_HEADER2);
    texts.bind(view_->headerTitle3(), Texts::CLANS_LIST_HEADER3);
    createRows(view_->scrollContainer(), view_->spriteBox(), false);
}

}
