#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/net/ServerRequest.h"

namespace game::view {

namespace {

/// Where the results begin, under the closed panel and under the open one.
constexpr double SIMPLE_Y = 320, ADVANCE_Y = 790;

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
    ui_ = kit_->build(LayoutEmbeds::CLAN_SEARCH);
    const Elements header = ui_.at("headerBox");
    for (const auto& [path, key] : CAPTIONS)
        header.bind(path, key);
    text_ = make<HintedEntry>(header.at("inputBox"), Texts::CLANS_CREATE_CLANNAME_HOLDER);
    holdPagerFor(text_->input());
    header.button("searchButtonBox", {this, &ClanSearchMediator::search}, WITH_SOUND);
    header.button("advancedSearchOffBox/showButtonBox", {this, [this] { setAdvanced(true); }}, WITH_SOUND);

    panel_ = header.at("advancedSearchOnBox");
    panel_.button("hideButtonBox", {this, [this] { setAdvanced(false); }}, WITH_SOUND);
    createFilter();
    createRows(ui_.get<ScrollPane>("scrollContainer"), ui_.box("scrollContainer/spriteBox"), true);
}

void ClanSearchMediator::createFilter() {
    region_ = kit_->create<RegionField>(panel_.at("selectLocationBox"), "selectButton", "selectButtonLabel");
    region_->showName();
    clans_->addEventListener(ClanEvent::INITIALIZE, {region_.get(), &RegionField::showName});

    createMemberRange();
    const Stepper::Range ratings{0, toInt(ClanManager::maxRating()), TROPHY_STEP};
    minRating_ = make<Stepper>(panel_.at("clanPointsBox/fromCountBox"), ratings, WITH_SOUND);

    panel_.button("iCanJoinBox/joinButton", {this, [this] { setCanJoinOnly(!canJoinOnly_); }}, WITH_SOUND);
    setCanJoinOnly(false);
}

// Each bound pushes the other ahead of it.
void ClanSearchMediator::createMemberRange() {
    minMembers_ = make<Stepper>(panel_.at("membersBox/fromCountBox"), Stepper::Range{1, CLAN_CAPACITY - 1}, WITH_SOUND);
    maxMembers_ = make<Stepper>(panel_.at("membersBox/toCountBox"), Stepper::Range{2, CLAN_CAPACITY}, WITH_SOUND);
    maxMembers_->setValue(CLAN_CAPACITY);
    const auto pushUp = [this] { maxMembers_->setValue(std::max(maxMembers_->value(), minMembers_->value() + 1)); };
    const auto pushDown = [this] { minMembers_->setValue(std::min(minMembers_->value(), maxMembers_->value() - 1)); };
    minMembers_->addEventListener(Event::CHANGE, {this, pushUp});
    maxMembers_->addEventListener(Event::CHANGE, {this, pushDown});
}

void ClanSearchMediator::setCanJoinOnly(bool only) {
    canJoinOnly_ = only;
    panel_.bind("iCanJoinBox/joinButton/joinButtonLabel", only ? Texts::ON : Texts::OFF);
    panel_.setTexture("iCanJoinBox/joinButton/background", only ? "button_green" : "button_red");
}

void ClanSearchMediator::setAdvanced(bool open) {
    advanced_ = open;
    panel_.show({}, open);
    ui_.show("headerBox/advancedSearchOffBox", !open);
    pane().setY(open ? ADVANCE_Y : SIMPLE_Y);
    pane().setHeight(view().height() - pane().y());
}

AdvancedSearchData ClanSearchMediator::filter() const {
    AdvancedSearchData data;
    data.minMembers = minMembers_->value();
    data.maxMembers = maxMembers_->value();
    data.minRating = minRating_->value();
    data.locationKey = region_->key();
    data.canJoinOnly = canJoinOnly_;
    return data;
}

void ClanSearchMediator::search() {
    clans_->clansSearch(text_->text(), advanced_ ? std::optional(filter()) : std::nullopt);
    setAdvanced(false);
}

}
