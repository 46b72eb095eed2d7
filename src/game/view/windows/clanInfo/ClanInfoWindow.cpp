/*
 * Shows one clan with its figures and its members ordered by rating, and lets the player join,
 * leave or edit it. Opening the window requests the clan named in its data; when the clan manager
 * announces a record, the mediator fills the fields, chooses the buttons and gives each member a
 * row. A change in the player's own membership requests the clan again. A tapped row reports its
 * member's id, which opens that player's profile with a way back here. The listeners on the
 * manager and the buttons last only from onOpen to onClose.
 */
#include "game/view/windows/clanInfo/ClanInfoWindow.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/Codes.h"
#include "game/records/DesignationRecord.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/widgets/Scrolling.h"
#include "game/view/windows/clanEdit/ClanEditWindow.h"
#include "game/view/windows/clanInfo/ClanInfoWindowData.h"
#include "game/view/windows/playerProfile/PlayerProfileData.h"
#include "stage/controls/ScrollPane.h"
#include "stage/text/TextLabel.h"

namespace game::view {

void ClanInfoWindowView::describe(Describe<ClanInfoWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

constexpr double TROPHY_GAP = 16;

}

void ClanInfoWindowPlaceholder::describe(Describe<ClanInfoWindowPlaceholder>& type) {
    type.base<EventDispatcher>()
        .inject("kit", &ClanInfoWindowPlaceholder::kit_)
        .inject("user", &ClanInfoWindowPlaceholder::user_);
}

// Builds the parts of a row that stay the same for whichever member it shows. It must run before
// update, which writes into the layout built here.
void ClanInfoWindowPlaceholder::initialize() {
    ui_ = kit_->build(LayoutEmbeds::WINDOW_CLAN_INFO_PLACEHOLDER);
    // No medal shows before the row has been given a position.
    for (const Elements::Path medal : {"first", "second", "third"})
        ui_.show(medal, false);
    ui_.bind("donatedLabel", Texts::CLAN_DONAT_USER);
    touch_ = TouchController::attach(content(), true);
    // The member is looked up at the moment of the tap, so a row that has been refilled reports
    // its latest one, and a row not yet filled reports nothing. Clicks that turn into drags are
    // left out, so scrolling the list by a row opens no profile.
    touch_->addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, [this] {
                                                                            if (member_)
                                                                                dispatchEventWith(Event::TRIGGERED,
                                                                                                  false, member_->id);
                                                                        }});
}

// Fills the row for a member, who must not be null. Positions start at 1. The clan id is not
// shown; it is kept for the way back from the member's profile.
void ClanInfoWindowPlaceholder::update(const Ref<ClanMember>& member, int clanId, int position) {
    member_ = member;
    clanId_ = clanId;
    showPlace(ui_, position, member->id == user_->id, true);
    ui_.setText("userName", member->name);
    ui_.setText("level", member->level);
    ui_.setText("rating", member->rating);
    ui_.setText("donatedValue", member->donated);
    // The field named clanName holds the member's status in the clan, not a name.
    ui_.bind("clanName", ClanStatusType::getLocalizationKey(member->status));
}

void ClanInfoWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    // Gives a button its tooltip and a touch controller but no listener yet. The mediator adds and
    // removes those through the view's accessors as the window opens and closes.
    const auto attach = [this](Elements::Path path) {
        DisplayObject& button = ui()[path];
        ui().kit().toolTips().bind(button);
        return Weak<TouchController>(TouchController::attach(button, true));
    };
    backController_ = attach("backButton");
    joinController_ = attach("content/joinButton");
    leaveController_ = attach("content/leaveButton");
    editController_ = attach("content/editButton");
    scrollController_ = ScrollerController::cullRows(scroll(), box());
}

// Keeps the trophy just left of the number, which is taken to end at the label's right edge. The
// text is set first, because its measured width decides the place. For a label at 400, 200 wide,
// with text 80 wide and a trophy 40 wide, x is 400 + 200 - 80 - 40 - 16 = 464: the trophy ends at
// 504 and the number starts at 520.
void ClanInfoWindowView::setClanScoreValue(const Value& text) const {
    const TextLabel& score = container().setText("clanScoreValue", text);
    DisplayObject& trophy = container()["trophy_icon"];
    trophy.setX(score.x() + score.width() - score.textBounds().width - trophy.width() - TROPHY_GAP);
}

void ClanInfoWindowView::setClanIcon(std::string_view texture) const {
    showEmblem(container(), "icon_clan", texture);
}

void ClanInfoWindowMediator::describe(Describe<ClanInfoWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("clans", &ClanInfoWindowMediator::clans_)
        .inject("user", &ClanInfoWindowMediator::user_)
        .inject("designations", &ClanInfoWindowMediator::designations_)
        .inject("request", &ClanInfoWindowMediator::request_);
}

void ClanInfoWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CLAN_INFO);
    setCloseButton(ui()["header/closeButton"]);
    fields_ = clanView().container();
    // Works on the root of the clan's fields: onOpen starts the wait and onClanInfo ends it.
    answer_ = kit_->create<AwaitedContent>(view(), fields_.root());
    fields_.bind("editButton/title", Texts::CLANS_EDIT);
    members_ = {clanView().box(), [this] { return createRow(); }};
}

// The factory given to members_. The tap listener is added once for each row and stays valid when
// update hands the row another member.
Ref<ClanInfoWindowPlaceholder> ClanInfoWindowMediator::createRow() {
    const auto row = kit_->create<ClanInfoWindowPlaceholder>();
    row->initialize();
    kit_->toolTips().bind(row->content());
    row->addEventListener(Event::TRIGGERED, {this, &ClanInfoWindowMediator::onMember});
    return row;
}

// Adds or removes the four tap listeners from one table. A removal has to name the same object and
// method as the addition did, and sharing the table keeps the two in step.
void ClanInfoWindowMediator::listenToButtons(bool listen) {
    const ClanInfoWindowView& window = clanView();
    const std::pair<TouchController*, stage::events::EventListener> taps[] = {
        {&window.backController(), {this, &ClanInfoWindowMediator::onBack}},
        {&window.joinController(), {this, &ClanInfoWindowMediator::onJoin}},
        {&window.leaveController(), {this, &ClanInfoWindowMediator::onLeave}},
        {&window.editController(), {this, &ClanInfoWindowMediator::onEdit}},
    };
    for (const auto& [controller, tap] : taps)
        listen ? controller->addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, tap)
               : controller->removeEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, tap);
}

void ClanInfoWindowMediator::onOpen() {
    requestClan();
    clans_->addEventListener(ClanEvent::CLAN_INFO, {this, &ClanInfoWindowMediator::onClanInfo});
    clans_->addEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ClanInfoWindowMediator::onUserClanInfo});
    listenToButtons(true);
    answer_->await();
}

// Blanks these values and hides the join and leave buttons, so that the next opening, perhaps for
// another clan, does not show them while it waits for an answer.
void ClanInfoWindowMediator::onClose() {
    const ClanInfoWindowView& window = clanView();
    for (const auto empty : {&ClanInfoWindowView::setClanTitle, &ClanInfoWindowView::setClanDescription,
                             &ClanInfoWindowView::setMembersCountValue, &ClanInfoWindowView::setClanScoreValue,
                             &ClanInfoWindowView::setClanDonationsValue, &ClanInfoWindowView::setRequiredTrophiesValue})
        (window.*empty)("");
    for (const Elements::Path path : {"clanTypeValue", "clanLocationValue"})
        fields_.setText(path, "");
    fields_.show("joinButton", false);
    fields_.show("leaveButton", false);
    clans_->removeEventListener(ClanEvent::CLAN_INFO, {this, &ClanInfoWindowMediator::onClanInfo});
    clans_->removeEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ClanInfoWindowMediator::onUserClanInfo});
    listenToButtons(false);
    // Stops an animation still running on the fields, which would otherwise go on after the close.
    kit_->juggler().removeTweens(fields_.root());
}

// Without data that names a clan nothing is requested, and the window depends on what the manager
// announces.
void ClanInfoWindowMediator::requestClan() const {
    if (const auto asked = data<ClanInfoWindowData>()) request_->clanInfo(asked->id);
}

// Fills before it reveals, so that the fields appear with their values in place.
void ClanInfoWindowMediator::onClanInfo() {
    update();
    answer_->reveal();
}

// Joining or leaving also alters the member list, so the clan is requested afresh. The update that
// follows works with the record already held and sets the buttons without waiting for that answer.
void ClanInfoWindowMediator::onUserClanInfo() {
    requestClan();
    update();
}

// Goes back only if the window was opened with goBack set, the same condition under which update
// shows the button; otherwise it closes.
void ClanInfoWindowMediator::onBack() {
    const auto asked = data<ClanInfoWindowData>();
    asked && asked->goBack ? back() : close();
}

// Joins the clan on display: update takes this id from the record it shows, not from the window's
// data.
void ClanInfoWindowMediator::onJoin() {
    request_->clanJoin(shownClanId_);
}

void ClanInfoWindowMediator::onLeave() {
    request_->clanLeave();
}

void ClanInfoWindowMediator::onEdit() {
    // A new object each time marks a new round of editing. The edit window compares objects, and
    // given the same one again it would keep the old edits.
    openFromHere(WindowId::CLAN_EDIT, make<ClanEditorWindowData>());
}

void ClanInfoWindowMediator::update() {
    const Ref<ClanInfo> clan = clans_->clanInfo();
    const Ref<UserClanInfo>& own = clans_->userClanInfo();
    // The buttons come from comparing the two records, so both are needed. If either is missing,
    // the values and buttons stay as they are, while the titles are still written; the list needs
    // only the clan.
    if (clan && own) {
        shownClanId_ = clan->id;
        updateInfo(*clan);
        updateButtons(*clan, *own);
    }
    // Looked up at every update: another language shows at the next.
    const ClanInfoWindowView& window = clanView();
    ui().setText("title", localize(Texts::CLAN));
    window.setMembersCountTitle(localize(Texts::MEMBERS));
    window.setClanScoreTitle(localize(Texts::CLAN_SCORE));
    window.setClanDonationsTitle(localize(Texts::CLAN_DONAT));
    window.setClanTypeTitle(localize(Texts::CLAN_TYPE));
    window.setRequiredTrophiesTitle(localize(Texts::CLAN_REQUIRED));
    window.setClanLocationTitle(localize(Texts::CLAN_LOCATION));
    fields_.setText("joinButton/title", localize(Texts::JOIN));
    fields_.setText("leaveButton/title", localize(Texts::LEAVE));
    const auto asked = data<ClanInfoWindowData>();
    ui().show("backButton", asked && asked->goBack);
    // A record without its members leaves the rows as they are.
    if (clan && clan->members) updateList(*clan->members, clan->id);
}

void ClanInfoWindowMediator::updateInfo(const ClanInfo& clan) const {
    const ClanInfoWindowView& window = clanView();
    window.setClanIcon(clan.icon);
    window.setClanTitle(clan.name);
    window.setClanDescription(clan.description);
    // The limit is shown as the server wrote it, so "50.9" stays "50.9".
    const int members = clan.members ? int(clan.members->size()) : 0;
    // A clan without a member list counts as 0, and a missing limit as empty text: 37 members show
    // as "37/50" with a limit of 50 and as "37/" without one.
    window.setMembersCountValue(std::to_string(members) + "/" +
                                designations_->getString("global", "max_clans_members").value_or(""));
    window.setClanDonationsValue(clan.donated);
    window.setRequiredTrophiesValue(clan.requiredRating);
    window.setClanTypeValue(localize(Texts::CLANS_TYPE + std::to_string(clan.type)));
    window.setClanLocationValue(localize(clans_->getLocationName(clan.location)));
    window.setClanScoreValue(clan.rating);
}

// Join is for a player in no clan, whose id is then 0, with enough rating and level; exactly the
// required amount is enough. Someone who falls short sees no button rather than a grey one.
// Editing relies on the status codes growing with rank, from co-leader upwards.
void ClanInfoWindowMediator::updateButtons(const ClanInfo& clan, const UserClanInfo& own) const {
    const bool isOwn = own.id == clan.id;
    const bool qualifies = user_->rating() >= clan.requiredRating &&
                           user_->level() >= designations_->getInt("global", "min_level_for_clan");
    fields_.show("joinButton", !isOwn && own.id == 0 && qualifies);
    fields_.show("leaveButton", isOwn);
    fields_.show("editButton", isOwn && own.status >= ClanStatusType::CO_LEADER);
}

void ClanInfoWindowMediator::updateList(RecordList<ClanMember>& members, int clanId) {
    sortByRating(members);
    int position = 0;
    // The position counts calls, so it relies on the rows being filled in list order. Members with
    // equal ratings still get different positions.
    members_.fill(members, [&](ClanInfoWindowPlaceholder& row, const Ref<ClanMember>& member) {
        row.update(member, clanId, ++position);
    });
    ClanInfoWindowView& window = clanView();
    SpriteBox& box = window.box();
    // The order matters: the layout pass yields the height of the new rows, the box takes that
    // height, and only then can the scroll pane adjust to it.
    window.layout().validate(box);
    box.setContentHeight(window.layout().lastCalculatedHeight());
    window.scroll().readjustLayout();
}

// Reorders the clan record's own list, not a copy. The comparison must stay strict, as std::sort
// requires; members with equal ratings may end up in either order.
void ClanInfoWindowMediator::sortByRating(RecordList<ClanMember>& members) {
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->rating > b->rating; });
}

// The row itself is the event's target and supplies the clan, while the event carries the member's
// id. The way back is built from the row's clan, so it works even if this window was opened
// without data.
void ClanInfoWindowMediator::onMember(Event& event) {
    const auto& row = cast<ClanInfoWindowPlaceholder>(*event.target());
    const int userId = event.data().toInt();
    const PathWindow wayBack{&WindowId::CLAN_INFO, make<ClanInfoWindowData>(row.clanId())};
    windowsManager_->open(WindowId::PLAYER_PROFILE, make<PlayerProfileData>(userId), wayBack);
}

}
