/*
 * Edits a clan's emblem, description, type, required trophies and region, and sends all five in
 * one request. The view turns button taps into named events; the mediator maps each event to a
 * handler that changes a held value and redraws its row. The description is the exception: it
 * lives in the text entry and is read only when the player confirms. The emblem and region pickers
 * answer through callbacks, and coming back from one with the same data object skips the refill,
 * so the edits made so far survive.
 */
#include "game/view/windows/clanEdit/ClanEditWindow.h"

#include "game/managers/clans/ClanManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/DesignationRecord.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/widgets/HintedEntry.h"
#include "game/view/windows/clanPickers/ClanPickerData.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

void ClanEditWindowView::describe(Describe<ClanEditWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

// Captions whose text key is fixed, with paths relative to headerBox. The type and region values
// are bound elsewhere, because their keys change with the clan and the player's choice.
constexpr std::pair<Elements::Path, Texts::Key> CAPTIONS[] = {
    {"selectBadgeBox/nameLabel", Texts::CLANS_CREATE_BADGE},
    {"inputDescriptionBox/nameLabel", Texts::CLANS_CREATE_DESCRIPTION},
    {"clanTypeBox/nameLabel", Texts::CLANS_CREATE_TYPE},
    {"clanPointsBox/nameLabel", Texts::CLANS_CREATE_REQUIRED},
    {"selectLocationBox/nameLabel", Texts::CLANS_CREATE_LOCATION},
    {"selectBadgeBox/buttonBox/buttonLabel", Texts::CLANS_CREATE_BADGEBROWSE},
    {"selectLocationBox/buttonBox/buttonLabel", Texts::CLANS_LOCATIONBROWSE},
    {"buttonLabel1", Texts::CLANS_EDIT},
};

}

TextEntry& ClanEditWindowView::inputText() const {
    return headerBox().get<TextEntry>("inputDescriptionBox/inputText");
}

void ClanEditWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    using View = ClanEditWindowView;
    // A trophy requirement can be many steps away, so its two buttons repeat while held. The type
    // has just three values and moves one step a click.
    static const ButtonOptions CLICK{.countDrags = true, .glow = true},
        REPEATING{.repeatEvery = POINTS_REPEAT_DELAY, .glow = true};
    const std::tuple<Elements::Path, std::string_view, const ButtonOptions*> BUTTONS[] = {
        {"selectBadgeBox/buttonBox", View::ON_SELECT_BADGE_BUTTON, &CLICK},
        {"clanTypeBox/countBox/buttonLeft", View::ON_CLAN_TYPE_BUTTON_LEFT, &CLICK},
        {"clanTypeBox/countBox/buttonRight", View::ON_CLAN_TYPE_BUTTON_RIGHT, &CLICK},
        {"clanPointsBox/countBox/buttonLeft", View::ON_CLAN_POINTS_BUTTON_LEFT, &REPEATING},
        {"clanPointsBox/countBox/buttonRight", View::ON_CLAN_POINTS_BUTTON_RIGHT, &REPEATING},
        {"selectLocationBox/buttonBox", View::ON_SELECT_LOCATION_BUTTON, &CLICK},
        {"applyButton", View::ON_CREATE_BUTTON, &CLICK},
    };
    const Elements box = headerBox();
    // The listener keeps its own copy of the event name, since it is called long after the local
    // array is gone.
    for (const auto& [path, event, options] : BUTTONS)
        box.button(path, {this, [this, event = event] { dispatchEventWith(event); }}, *options);

    TextEntry& input = inputText();
    HintedEntry::formatInput(input);
    // Set after the shared formatting, so that this setting has the last word.
    input.setMultiline(true);
}

void ClanEditWindowView::setTextDescriptionMaxChars(int count) const {
    inputText().setMaxChars(count);
}

void ClanEditWindowView::iconClanGerb(std::string_view texture) const {
    showEmblem(headerBox(), "selectBadgeBox/icon_clan_gerb", texture);
}

void ClanEditWindowView::buttonBoxButtonValue(std::string_view key) const {
    headerBox().bind("applyButton/title", key);
}

void ClanEditWindowView::clanPointsBoxcountBoxButtonLeft(bool enabled) const {
    headerBox()["clanPointsBox/countBox/buttonLeft"].setSaturated(enabled);
}

void ClanEditWindowView::clanPointsBoxcountBoxButtonRight(bool enabled) const {
    headerBox()["clanPointsBox/countBox/buttonRight"].setSaturated(enabled);
}

void ClanEditWindowMediator::describe(Describe<ClanEditWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("clans", &ClanEditWindowMediator::clans_)
        .inject("request", &ClanEditWindowMediator::request_)
        .inject("designations", &ClanEditWindowMediator::designations_);
}

void ClanEditWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CLANEDIT);
    ClanEditWindowView& window = editView();
    window.setTextDescriptionMaxChars(designations_->getInt("global", "max_length_clan_description"));
    ui().bind("title", Texts::WINDOW_EDIT);
    for (const auto& [path, key] : CAPTIONS)
        window.headerBox().bind(path, key);

    using View = ClanEditWindowView;
    // Pairs the events that the view dispatches with their handlers. A new button needs an entry
    // both here and in the view's table, or its taps lead nowhere.
    const std::pair<std::string_view, void (ClanEditWindowMediator::*)()> HANDLERS[] = {
        {View::ON_SELECT_BADGE_BUTTON, &ClanEditWindowMediator::onSelectBadgeButton},
        {View::ON_CLAN_TYPE_BUTTON_LEFT, &ClanEditWindowMediator::onClanTypeButtonLeft},
        {View::ON_CLAN_TYPE_BUTTON_RIGHT, &ClanEditWindowMediator::onClanTypeButtonRight},
        {View::ON_CLAN_POINTS_BUTTON_LEFT, &ClanEditWindowMediator::onClanPointsButtonLeft},
        {View::ON_CLAN_POINTS_BUTTON_RIGHT, &ClanEditWindowMediator::onClanPointsButtonRight},
        {View::ON_SELECT_LOCATION_BUTTON, &ClanEditWindowMediator::onSelectLocationButton},
        {View::ON_CREATE_BUTTON, &ClanEditWindowMediator::onCreateButton},
    };
    for (const auto& [event, handler] : HANDLERS)
        window.addEventListener(event, {this, handler});
}

void ClanEditWindowMediator::onOpen() {
    // A picker steps back with the data of the round it interrupted, whose edits stay as they were.
    const bool backFromPicker = data() && data() == round_;
    // Stored only after the comparison above. The other way round, each opening with data would
    // pass for a return from a picker and the form would not be filled. An opening without data
    // always refills.
    round_ = data();
    if (!backFromPicker) drawContent();
}

// Refills the form from the stored clan. Unsaved changes to the description, type and trophies are
// dropped, but a picked emblem or region can outlive a close: over a stored icon "a", a picked "b"
// is still shown at the next opening if the record still says "a", and gives way if it now says
// "c".
void ClanEditWindowMediator::drawContent() {
    // Opened with no clan shown, from the developer console, it edits a blank one.
    const Ref<ClanInfo> clan = clans_->clanInfo() ? clans_->clanInfo() : make<ClanInfo>();
    // The emblem and region held stay from one opening to the next only over the same stored ones: sent to another
    // clan, or over a change that somebody else made since, they would overwrite what the clan has.
    StoredLook stored{clan->id, clan->icon, clan->location};
    // On the first opening heldOver_ is empty and so differs from any record, which makes the form
    // take the stored look.
    if (stored != heldOver_) {
        emblemName_.clear();
        regionKey_.clear();
        heldOver_ = std::move(stored);
    }
    // An empty string means that nothing is held yet. A clan without an emblem or region gets the
    // default, and confirming sends that default even if the player touched neither.
    if (emblemName_.empty()) emblemName_ = clan->icon.empty() ? std::string(DEFAULT_EMBLEM) : clan->icon;
    if (regionKey_.empty()) regionKey_ = clan->location.empty() ? std::string(DEFAULT_REGION) : clan->location;
    clanType_ = clan->type;
    requiredTrophies_ = clan->requiredRating;
    // Has to run before the label is written below, because it writes the clamped number there
    // itself. With a maximum of 5000 and 6000 stored, the label ends up at 6000 while 5000 is
    // held, and confirming sends 5000.
    updateClanPoints();
    updateClanType();

    ClanEditWindowView& window = editView();
    window.iconClanGerb(emblemName_);
    window.inputText().setText(clan->description);
    // As stored, even above the most: the value held is already cut, and the first step shows it.
    window.headerBox().setText("clanPointsBox/countBox/valueLabel", clan->requiredRating);
    window.headerBox().bind("selectLocationBox/valueLabel", clans_->getLocationName(regionKey_));
    window.buttonBoxButtonValue(Texts::CONFIRM);
}

// Brings the held requirement back into range after a step and greys the button that can go no
// further. A greyed button still takes taps, so the clamp is what stops them: from 50, a step left
// gives -50, held as 0, and a step right then gives 100.
void ClanEditWindowMediator::updateClanPoints() {
    const int most = toInt(ClanManager::maxRating());
    requiredTrophies_ = std::clamp(requiredTrophies_, 0, most);
    ClanEditWindowView& window = editView();
    window.clanPointsBoxcountBoxButtonLeft(requiredTrophies_ > 0);
    window.clanPointsBoxcountBoxButtonRight(requiredTrophies_ < most);
    window.headerBox().setText("clanPointsBox/countBox/valueLabel", requiredTrophies_);
}

// Wraps around at both ends: left from 0 gives -1 and becomes 2, right from 2 gives 3 and becomes
// 0. A stored type outside the range is replaced in the same way. The number completes the text
// key, so each type needs its own text.
void ClanEditWindowMediator::updateClanType() {
    if (clanType_ < 0) clanType_ = MAX_CLAN_TYPE;
    if (clanType_ > MAX_CLAN_TYPE) clanType_ = 0;
    editView().headerBox().bind("clanTypeBox/countBox/valueLabel", Texts::CLANS_TYPE + std::to_string(clanType_));
}

void ClanEditWindowMediator::onClanTypeButtonLeft() {
    --clanType_;
    updateClanType();
}

void ClanEditWindowMediator::onClanTypeButtonRight() {
    ++clanType_;
    updateClanType();
}

void ClanEditWindowMediator::onClanPointsButtonLeft() {
    requiredTrophies_ -= TROPHY_STEP;
    updateClanPoints();
}

void ClanEditWindowMediator::onClanPointsButtonRight() {
    requiredTrophies_ += TROPHY_STEP;
    updateClanPoints();
}

void ClanEditWindowMediator::onSelectBadgeButton() {
    openFromHere(WindowId::CLAN_BADGE,
                 make<ClanBadgeWindowData>(ClanPickerData::Callback{this, &ClanEditWindowMediator::onSelectBadge}));
}

// Passes the region held, which may be a pick not yet saved, rather than the stored one.
void ClanEditWindowMediator::onSelectLocationButton() {
    const auto data = make<ClanLocationsWindowData>(
        regionKey_, ClanPickerData::Callback{this, &ClanEditWindowMediator::onSelectLocation});
    windowsManager_->open(WindowId::CLAN_LOCATIONS, data, CurrentPathWindow(WindowType::WINDOWS));
}

// An empty name keeps the present emblem. heldOver_ stays as it is, so the pick counts as made
// over the record last read.
void ClanEditWindowMediator::onSelectBadge(const std::string& name) {
    if (name.empty()) return;
    editView().iconClanGerb(name);
    emblemName_ = name;
}

// The key is what is held and sent; the label gets the name looked up for it. An empty key changes
// nothing.
void ClanEditWindowMediator::onSelectLocation(const std::string& key) {
    if (key.empty()) return;
    editView().headerBox().bind("selectLocationBox/valueLabel", clans_->getLocationName(key));
    regionKey_ = key;
}

// Sends all five settings, changed or not, and leaves the window right after the call without
// looking at a result.
void ClanEditWindowMediator::onCreateButton() {
    request_->clanUpdate(emblemName_, clanType_, requiredTrophies_, regionKey_, editView().inputText().text());
    back();
}

}
