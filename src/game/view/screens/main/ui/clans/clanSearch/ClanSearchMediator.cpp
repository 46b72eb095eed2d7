/*
 * Lets the player search for clans by name, with an optional panel of advanced conditions. Each
 * control changes its widget first and then copies the value into filter_, which search sends
 * along with the text only while the panel is open. The results come back through updateContent of
 * the base page, which fills the rows. The widgets and filter_ hold the same choices twice, so a
 * handler that changes one must change the other.
 */
#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchMediator.h"

#include "game/managers/clans/ClanManager.h"

namespace game::view {

namespace {

// The paths start at the header box, to which initialize binds them all. The label of the join
// button is missing here because it changes between on and off.
constexpr std::pair<Elements::Path, Texts::Key> CAPTIONS[] = {
    {"searchButtonBox/searchButtonLabel", Texts::CLANS_SEARCH},
    {"advancedSearchOffBox/title", Texts::CLANS_SEARCH_ADVANCED},
    {"advancedSearchOffBox/showButtonBox/showButtonLabel", Texts::CLANS_SEARCH_ADVANCED_SHOW},
    {"advancedSearchOnBox/title", Texts::CLANS_SEARCH_ADVANCED_OPTIONS},
    {"advancedSearchOnBox/membersBox/nameLabel", Texts::MRMBERS},
    {"advancedSearchOnBox/membersBox/toLabel", Texts::MRMBERS_TO},
    {"advancedSearchOnBox/clanPointsBox/nameLabel", Texts::MINIMUM_CLAN_POINTS},
    {"advancedSearchOnBox/iCanJoinBox/nameLabel", Texts::ONLY_CLANS_I_CAN_JOIN},
};

}

void ClanSearchMediator::describe(Describe<ClanSearchMediator>& type) {
    type.base<ClanRowsPage>();
}

void ClanSearchMediator::initialize() {
    view_ = kit_->create<ClanSearchView>();
    view_->initialize();
    ui_ = view_->content();
    // These starting values must agree with what the controls show at first: the full range of
    // members, no least rating, and the join button at off.
    filter_ = {.minMembers = 1,
               .maxMembers = MEMBERS_CAP,
               .minRating = 0,
               .locationKey = std::string(DEFAULT_LOCATION),
               .locationName = kit_->localize(clans_->getLocationName(std::string(DEFAULT_LOCATION))),
               .canJoinOnly = false};
    // The flag differs from that of the recommended list: here the clan's window is told that it
    // has a back button.
    createRows(view_->scrollContainer(), view_->spriteBox(), true);

    const Elements header = view_->headerBox(), panel = view_->advancedSearchOnBox();
    view_->addEventListener(Event::TRIGGERED, {this, &ClanSearchMediator::search});
    view_->addEventListener(ClanSearchView::ON_SHOW_ADVANCED, {this, [this] { onAdvanced(true); }});
    view_->addEventListener(ClanSearchView::ON_HIDE_ADVANCED, {this, [this] { onAdvanced(false); }});
    // The region field is made further down. The handler looks it up only when the event comes, so
    // it may be wired before that.
    view_->addEventListener(ClanSearchView::ON_SELECT_LOCATION, {this, [this] { region_->choose(); }});
    view_->addEventListener(ClanSearchView::ON_MEMBERS_FROM_LEFT, {this, &ClanSearchMediator::onMembersFromLeft});
    view_->addEventListener(ClanSearchView::ON_MEMBERS_FROM_RIGHT, {this, &ClanSearchMediator::onMembersFromRight});
    view_->addEventListener(ClanSearchView::ON_MEMBERS_TO_LEFT, {this, &ClanSearchMediator::onMembersToLeft});
    view_->addEventListener(ClanSearchView::ON_MEMBERS_TO_RIGHT, {this, &ClanSearchMediator::onMembersToRight});
    view_->addEventListener(ClanSearchView::ON_POINTS_LEFT, {this, [this] { onPoints(-1); }});
    view_->addEventListener(ClanSearchView::ON_POINTS_RIGHT, {this, [this] { onPoints(+1); }});
    view_->addEventListener(ClanSearchView::ON_CAN_JOIN, {this, &ClanSearchMediator::onCanJoin});

    for (const auto& [path, key] : CAPTIONS)
        header.bind(path, key);
    text_ = make<HintedEntry>(header.at("inputBox"), Texts::CLANS_CREATE_CLANNAME_HOLDER);
    panel.bind("iCanJoinBox/joinButton/joinButtonLabel", Texts::OFF);
    region_ = kit_->create<RegionField>(panel.at("selectLocationBox"), "selectButton", "selectButtonLabel");
    region_->addEventListener(Event::CHANGE, {this, &ClanSearchMediator::onLocation});
    region_->showName();
    // The regions' names come after the page is built, which would leave the region's raw key on show.
    clans_->addEventListener(ClanEvent::INITIALIZE, {region_.get(), &RegionField::showName});
    // Steppers without buttons of their own: they keep the value, its label and the buttons' looks.
    minMembers_ = make<Stepper>(panel.at("membersBox/fromCountBox"), Stepper::Range{1, MEMBERS_CAP - 1});
    maxMembers_ = make<Stepper>(panel.at("membersBox/toCountBox"), Stepper::Range{2, MEMBERS_CAP});
    // Set by hand, so that the stepper starts at the cap as filter_.maxMembers does.
    maxMembers_->setValue(MEMBERS_CAP);
    const Stepper::Range ratings{0, toInt(ClanManager::maxRating()), POINTS_STEP};
    minRating_ = make<Stepper>(panel.at("clanPointsBox/fromCountBox"), ratings);
    holdPagerFor(text_->input());
}

void ClanSearchMediator::dispose() {
    view_->removeEventListener(Event::TRIGGERED, {this, &ClanSearchMediator::search});
}

void ClanSearchMediator::sound() const {
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// Moves the list down to make room for the panel, or back up. Closing does not reset filter_, so
// the choices are there again when the panel is reopened.
void ClanSearchMediator::onAdvanced(bool open) {
    advanced_ = open;
    ScrollPane& list = pane();
    // The position is set first, since the height below is worked out from it: in a page 1000
    // high, a list at 300 gets 700.
    list.setY(open ? ADVANCE_Y : SIMPLE_Y);
    // The list keeps its foot where the page ends.
    list.setHeight(ui_.root().height() - list.y());
    sound();
}

// The flag is turned over first, and the label is then bound to the text for its new state.
void ClanSearchMediator::onCanJoin() {
    filter_.canJoinOnly = !filter_.canJoinOnly;
    const Elements panel = view_->advancedSearchOnBox();
    panel.bind("iCanJoinBox/joinButton/joinButtonLabel", filter_.canJoinOnly ? Texts::ON : Texts::OFF);
    sound();
}

// Needs no check against the upper bound, since lowering the lower one only widens the range.
void ClanSearchMediator::onMembersFromLeft() {
    minMembers_->step(-1);
    filter_.minMembers = minMembers_->value();
    sound();
}

void ClanSearchMediator::onMembersFromRight() {
    minMembers_->step(+1);
    filter_.minMembers = minMembers_->value();
    // Keeps the range open by pushing the upper bound ahead. From 4 to 5, a step right makes the
    // lower bound 5, which meets the upper, so that one moves to 6.
    if (filter_.minMembers >= filter_.maxMembers) onMembersToRight();
    sound();
}

void ClanSearchMediator::onMembersToLeft() {
    maxMembers_->step(-1);
    filter_.maxMembers = maxMembers_->value();
    // The mirror case: from 4 to 5, a step left makes the upper bound 4, so the lower one drops to
    // 3. At 1 to 2 neither moves, as both stand at the foot of their ranges.
    if (filter_.maxMembers <= filter_.minMembers) onMembersFromLeft();
    sound();
}

void ClanSearchMediator::onMembersToRight() {
    maxMembers_->step(+1);
    filter_.maxMembers = maxMembers_->value();
    sound();
}

void ClanSearchMediator::onPoints(int direction) {
    minRating_->step(direction);
    filter_.minRating = minRating_->value();
    sound();
}

// Key and name are replaced together, so the filter never pairs one region's key with another's
// name.
void ClanSearchMediator::onLocation() {
    filter_.locationKey = region_->key();
    filter_.locationName = kit_->localize(clans_->getLocationName(region_->key()));
}

// With the panel closed no filter is sent at all, even if choices were made in it earlier.
// Changing a control does not search by itself; only this call does.
void ClanSearchMediator::search() {
    clans_->clansSearch(text_->text(), advanced_ ? std::optional(filter_) : std::nullopt);
    sound();
}

}
