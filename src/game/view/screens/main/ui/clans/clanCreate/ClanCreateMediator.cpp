/*
 * Runs the page on which a player names, describes and sets up a new clan, then pays gold to found
 * it. The view turns button clicks into events, and this class answers them by changing the form,
 * which holds all settings but the name. The name has its own entry, and each edit refreshes the
 * look of the create button. A click on that button checks the name, passes the price to the item
 * validator, and leaves the request itself to send, which the validator gets as its callback.
 */
#include "game/view/screens/main/ui/clans/clanCreate/ClanCreateMediator.h"

#include "base/Unicode.h"
#include "game/managers/clans/ClanManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/DesignationRecord.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

namespace {

// Inclusive: a name of length 3 passes, and one of length 2 does not.
constexpr int SHORTEST_NAME = 3;

}

void ClanCreateMediator::describe(Describe<ClanCreateMediator>& type) {
    type.base<ClanSubPage>()
        .inject("request", &ClanCreateMediator::request_)
        .inject("designations", &ClanCreateMediator::designations_)
        .inject("notifications", &ClanCreateMediator::notifications_)
        .inject("validator", &ClanCreateMediator::validator_)
        .inject("items", &ClanCreateMediator::items_);
}

void ClanCreateMediator::initialize() {
    view_ = kit_->create<ClanCreateView>();
    view_->initialize();
    ui_ = view_->content();
    const Elements box = view_->headerBox();
    box.bind("titleBox/title1", Texts::CLANS_CREATE_HEADER1);
    box.bind("titleBox/title2", Texts::CLANS_CREATE_HEADER2);
    box.bind("inputNameBox/nameLabel", Texts::CLANS_CREATE_CLANNAME);
    box.bind("createTitle", Texts::CLANS_CREATE);

    name_ = make<HintedEntry>(box.at("inputNameBox"), Texts::CLANS_CREATE_CLANNAME_HOLDER);
    // The view wires the form's buttons, and this page answers them.
    form_ = kit_->create<ClanSettingsForm>(box);
    // Both text entries are handed to the sub-page's pager hold, the one for the name and the one
    // for the description.
    holdPagerFor(name_->input());
    holdPagerFor(form_->descriptionInput());
    view_->addEventListener(ClanCreateView::ON_SELECT_BADGE_BUTTON, {this, [this] { form_->chooseBadge(); }});
    view_->addEventListener(ClanCreateView::ON_CLAN_TYPE_BUTTON_LEFT, {this, [this] { stepClanType(-1); }});
    view_->addEventListener(ClanCreateView::ON_CLAN_TYPE_BUTTON_RIGHT, {this, [this] { stepClanType(+1); }});
    view_->addEventListener(ClanCreateView::ON_CLAN_POINTS_BUTTON_LEFT, {this, [this] { stepClanPoints(-1); }});
    view_->addEventListener(ClanCreateView::ON_CLAN_POINTS_BUTTON_RIGHT, {this, [this] { stepClanPoints(+1); }});
    view_->addEventListener(ClanCreateView::ON_SELECT_LOCATION_BUTTON, {this, [this] { form_->region().choose(); }});
    view_->addEventListener(ClanCreateView::ON_CREATE_BUTTON, {this, &ClanCreateMediator::onCreateButton});

    for (TextEntry* input : {&name_->input(), &form_->descriptionInput()})
        input->addEventListener(stage::Event::CHANGE, {this, &ClanCreateMediator::showValidity});
    form_->region().addEventListener(Event::CHANGE, {this, [this] { kit_->play(Sounds::INTERFACE_CLICK_DEFAULT); }});
    // The price display is also given the player's gold, so it is drawn again when the items
    // change.
    items_->addEventListener(ItemManagerEvent::CHANGE, {this, &ClanCreateMediator::showPrice});
    // The tables may have come before the page was built.
    InitialazeCommandHandler();
    showValidity();
}

// Needs view_ and form_, so initialize calls it only after both are made. It may run again at any
// time: it just reads the tables anew and sets the limits, the region's name and the price.
void ClanCreateMediator::InitialazeCommandHandler() const {
    view_->setTextNameMaxChars(designations_->getInt("global", "max_length_clan_name"));
    view_->setTextDescriptionMaxChars(designations_->getInt("global", "max_length_clan_description"));
    form_->region().showName();
    showPrice();
}

// Read from the table on each call and not kept, so the price shown and the price validated both
// follow the table as it stands.
int ClanCreateMediator::price() const {
    return designations_->getInt("global", "clan_create_item_count");
}

void ClanCreateMediator::showPrice() const {
    ui_.setPrice("headerBox/createButton/title", price(), items_->golds());
}

// The hint counts as no name: the entry's text is compared with the localized hint as well as with
// the empty string. A player who types exactly the hint's words is therefore refused too.
bool ClanCreateMediator::isNameValid() const {
    const std::string name = name_->text();
    return !StringUtil::isEmpty(name) && name != kit_->localize(Texts::CLANS_CREATE_CLANNAME_HOLDER) &&
           textLength(name) >= SHORTEST_NAME;
}

// Changes only the look. The button still takes clicks with a bad name, and onCreateButton then
// answers with the error.
void ClanCreateMediator::showValidity() const {
    ui_["headerBox/createButton"].setSaturated(isNameValid());
}

void ClanCreateMediator::stepClanType(int direction) const {
    form_->stepJoinType(direction);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// A grey button still steps: at its end of the range the value stays, and the sound plays.
void ClanCreateMediator::stepClanPoints(int direction) const {
    form_->trophies().step(direction);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// The name is checked before the gold, so a bad name never reaches the validator. The click sounds
// in both cases.
void ClanCreateMediator::onCreateButton() {
    if (!isNameValid())
        notifications_->error(Texts::NAME_ERROR);
    else
        validator_->validate(ItemType::GOLD, price(), {this, &ClanCreateMediator::send});
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// Reads the name and the settings when it is called, not when the button was clicked, so what the
// form holds at that moment is what is sent.
void ClanCreateMediator::send() const {
    const ClanSettings clan = form_->settings();
    request_->clanCreate(name_->text(), clan.icon, clan.joinType, clan.requiredRating, clan.location, clan.description);
}

}
