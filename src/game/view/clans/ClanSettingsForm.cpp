/*
 * Holds a clan's settings while they are edited and keeps the form's elements in step with them.
 * `setSettings` spreads a set of values over the fields and `settings` collects them again. Badges
 * and regions are picked in windows that answer through a callback, which ends in the same setter
 * that `setSettings` uses, so an empty answer gets the same default.
 */
#include "game/view/clans/ClanSettingsForm.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/windows/clanPickers/ClanPickerData.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

namespace {

// Join types run from 0 to 2, and the number also ends the key of the type's text.
constexpr int JOIN_TYPES = 3;

constexpr std::pair<Elements::Path, Texts::Key> CAPTIONS[] = {
    {"selectBadgeBox/nameLabel", Texts::CLANS_CREATE_BADGE},
    {"selectBadgeBox/buttonBox/buttonLabel", Texts::CLANS_CREATE_BADGEBROWSE},
    {"inputDescriptionBox/nameLabel", Texts::CLANS_CREATE_DESCRIPTION},
    {"clanTypeBox/nameLabel", Texts::CLANS_CREATE_TYPE},
    {"clanPointsBox/nameLabel", Texts::CLANS_CREATE_REQUIRED},
};

}

void RegionField::describe(Describe<RegionField>& type) {
    type.base<EventDispatcher>().inject("clans", &RegionField::clans_).inject("windows", &RegionField::windows_);
}

// Binds only the captions. "valueLabel" is first filled by `setKey` or `showName`.
RegionField::RegionField(Elements row, Elements::Path button, Elements::Path caption) : ui_(std::move(row)) {
    ui_.bind("nameLabel", Texts::CLAN_LOCATION);
    ui_.at(button).bind(caption, Texts::CLANS_LOCATIONBROWSE);
}

// Does not dispatch "change", so filling in the form stays silent. Only a choice made in the
// window is announced, by `onChosen`.
void RegionField::setKey(const std::string& key) {
    key_ = key.empty() ? DEFAULT_REGION : key;
    showName();
}

void RegionField::showName() const {
    ui_.bind("valueLabel", clans_->getLocationName(key_));
}

void RegionField::choose() {
    // The current key goes along with the callback, so the window knows which region is set.
    const auto data = make<ClanLocationsWindowData>(key_, ClanPickerData::Callback{this, &RegionField::onChosen});
    windows_->open(WindowId::CLAN_LOCATIONS, data, CurrentPathWindow(WindowType::WINDOWS));
}

void RegionField::onChosen(const std::string& key) {
    setKey(key);
    dispatchEventWith(Event::CHANGE);
}

void ClanSettingsForm::describe(Describe<ClanSettingsForm>& type) {
    type.inject("windows", &ClanSettingsForm::windows_);
}

ClanSettingsForm::ClanSettingsForm(Elements form) : ui_(std::move(form)) {
    for (const auto& [path, key] : CAPTIONS)
        ui_.bind(path, key);
    description_ = make<HintedEntry>(ui_.at("inputDescriptionBox"), Texts::CLANS_CREATE_DESCRIPTION_HOLDER);
    descriptionInput().setMultiline(true);
    // Also fills the type's label, which has no text bound to it until then.
    setJoinType(0);

    // Trophies go from 0 to the highest rating in steps of 100.
    const Stepper::Range trophies{0, toInt(ClanManager::maxRating()), TROPHY_STEP};
    trophies_ = make<Stepper>(ui_.at("clanPointsBox/countBox"), trophies);
    region_ = ui_.kit().create<RegionField>(ui_.at("selectLocationBox"), "buttonBox", "buttonLabel");
}

ClanSettings ClanSettingsForm::settings() const {
    // The order has to match the fields of `ClanSettings`. Three of them are strings, so swapping
    // two would still compile.
    return {badge_, joinType_, trophies_->value(), region_->key(), description_->text()};
}

void ClanSettingsForm::setSettings(const ClanSettings& settings) {
    setBadge(settings.icon);
    setJoinType(settings.joinType);
    trophies_->setValue(settings.requiredRating);
    region_->setKey(settings.location);
    descriptionInput().setText(settings.description);
}

void ClanSettingsForm::chooseBadge() {
    const auto data = make<ClanBadgeWindowData>(ClanPickerData::Callback{this, &ClanSettingsForm::setBadge});
    windows_->open(WindowId::CLAN_BADGE, data, CurrentPathWindow(WindowType::WINDOWS));
}

void ClanSettingsForm::setBadge(const std::string& name) {
    // The stored name is replaced too, not just the picture, so `settings` returns the default
    // emblem for an empty name.
    badge_ = name.empty() ? DEFAULT_EMBLEM : name;
    showEmblem(ui_, "selectBadgeBox/icon_clan_gerb", badge_);
}

void ClanSettingsForm::setJoinType(int type) {
    // Stepping down from 0 gives -1, which becomes 2, and stepping up from 2 gives 3, which
    // becomes 0. A stored type beyond the range, such as 7, also becomes 0.
    joinType_ = type < 0 ? JOIN_TYPES - 1 : type >= JOIN_TYPES ? 0 : type;
    ui_.bind("clanTypeBox/countBox/valueLabel", Texts::CLANS_TYPE + std::to_string(joinType_));
}

}
