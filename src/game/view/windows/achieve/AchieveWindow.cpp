/*
 * Shows the achievements as a column of rows that is filled again at each change of the manager
 * while the window is open. A row turns a click of its button into an event that carries the row
 * itself, and the mediator answers by greying the button and claiming the achievement by the row's
 * `id`. The row's state panels are alternatives, so the reward texts are written to both panels
 * that have them.
 */
#include "game/view/windows/achieve/AchieveWindow.h"

#include "game/managers/achievements/AchieveManager.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 7;
constexpr const char* BOX = "scrollContainer/box";
constexpr const char* BAR = "status_progress/progress_bar/progress";
constexpr const char* CLAIM_BUTTON = "status_ready/claimButton";
// Both panels have their own reward label, level box and gems box. The setters write to the two
// alike, so the texts are right whichever one `setState` shows.
constexpr const char* REWARD_PANELS[] = {"status_progress", "status_ready"};

}

// The bar's width in the layout counts as full and is read here, before `setProgressValue` first
// changes it.
AchievePlaceholder::AchievePlaceholder(Elements layout) : ListRow(std::move(layout)), fullBarWidth_(ui()[BAR].width()) {
    ui().button(CLAIM_BUTTON, {this, [this] { dispatchEventWith(CLAIM_BUTTON_CLICK, false, this); }},
                {.countDrags = true, .glow = true});
}

void AchievePlaceholder::setStarsCount(int stars) const {
    // The layout numbers its stars from 1: a count of 2 colours star1 and star2. A count above the
    // maximum fails the second test for every star.
    for (int star = 1; star <= AchieveItemData::MAX_STARS; ++star)
        ui()["stars/star" + std::to_string(star)].setSaturated(star <= stars && stars <= AchieveItemData::MAX_STARS);
}

void AchievePlaceholder::setState(int state) const {
    ui().show("status_progress", state == AchieveItemData::IN_PROGRESS);
    ui().show("status_ready", state == AchieveItemData::READY_TO_CLAIM);
    ui().show("status_complete", state == AchieveItemData::ALL_CLAIMED);
}

void AchievePlaceholder::setProgressValue(int value, int max) const {
    // The division runs only when 0 < value < max, so `max` cannot be zero there. The product is a
    // double, so nothing is lost to integer division: 3 of 10 on a bar of 200 gives 60.
    ui()[BAR].setWidth(value > 0 && value < max ? fullBarWidth_ * value / max : 0);
    ui().setText("status_progress/progress_bar/progress_label", formatString("{0}/{1}", value, max));
}

void AchievePlaceholder::setComplete_label(std::string_view key) const {
    ui().bind("status_complete/complete_label", key);
}

void AchievePlaceholder::setClaim_label(std::string_view key) const {
    ui().at(CLAIM_BUTTON).bind("button_claim_label", key);
}

void AchievePlaceholder::setReward_label(std::string_view key) const {
    for (const char* panel : REWARD_PANELS)
        ui().at(panel).bind("reward_label", key);
}

void AchievePlaceholder::setLevel_label(int experience) const {
    for (const char* panel : REWARD_PANELS)
        ui().at(panel).setText("level_box/lavel_label", experience);
}

void AchievePlaceholder::setGems_label(int gems) const {
    for (const char* panel : REWARD_PANELS)
        ui().at(panel).setText("gems_box/gems_label", gems);
}

void AchievePlaceholder::setClaimButtonActive(bool active) {
    // The flag is what `onClaim` tests; the grey look and the blocked touches go with it.
    claimButtonActive_ = active;
    claimButton().setSaturated(active);
    claimButton().setTouchable(active);
}

DisplayObject& AchievePlaceholder::claimButton() const {
    return ui()[CLAIM_BUTTON];
}

void AchieveWindowMediator::describe(Describe<AchieveWindowMediator>& type) {
    type.base<WindowMediator>().inject("achievements", &AchieveWindowMediator::achievements_);
}

void AchieveWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_ACHIEVE);
    rows_ = {ui().box(BOX), [this] {
                 const auto row = make<AchievePlaceholder>(createByLayout(LayoutEmbeds::WINDOW_ACHIEVE_PLACEHOLDER));
                 // The listener is added where the row is made and not in `fillRow`, which runs
                 // again for the same row at each change.
                 row->addEventListener(AchievePlaceholder::CLAIM_BUTTON_CLICK, {this, &AchieveWindowMediator::onClaim});
                 return row;
             }};
}

void AchieveWindowMediator::onOpen() {
    // The first drawing is made by hand, because the listener reports only later changes.
    // `onClose` has to name the same event and method to take it off again.
    draw();
    achievements_->addEventListener(Event::CHANGE, {this, &AchieveWindowMediator::draw});
}

void AchieveWindowMediator::onClose() {
    achievements_->removeEventListener(Event::CHANGE, {this, &AchieveWindowMediator::draw});
}

void AchieveWindowMediator::draw() {
    ui().bind("title", Texts::ACHIEVEMENTS);
    rows_.fill(achievements_->getAchievements(),
               [this](AchievePlaceholder& row, const AchieveItemData& item) { fillRow(row, item); });
    // Stacking comes after the filling, since the list may have gained or lost rows.
    stackRows(ui().box(BOX), ROW_GAP);
}

void AchieveWindowMediator::fillRow(AchievePlaceholder& row, const AchieveItemData& item) const {
    // `onClaim` sends this id, so it has to change together with the texts when a row is used for
    // another achievement.
    row.id = item.id;
    row.title(item.title);
    row.desription(item.description);
    row.setStarsCount(item.stars);
    row.setState(item.state);
    row.setProgressValue(item.progress, item.progressMax);
    row.setComplete_label(Texts::ACHIEVEMENTS_COMPLETE);
    row.setClaim_label(Texts::ACHIEVEMENTS_CLAIM);
    row.setReward_label(Texts::ACHIEVEMENTS_REWARD);
    row.setLevel_label(item.rewardLevel);
    row.setGems_label(item.rewardGems);
    // Each filling makes the button active again, also after a claim. Whether it can be seen is up
    // to `setState`, which shows its panel only for a reward that is ready.
    row.setClaimButtonActive(true);
}

void AchieveWindowMediator::onClaim(Event& event) const {
    // The cast gives null when the event's data is not a row, and the flag turns down a second
    // click that comes before the next filling.
    auto* row = dynamic_cast<AchievePlaceholder*>(event.data().object());
    if (!row || !row->getClaimButtonActive()) return;
    // The button goes grey before the claim. If the claim brings a change event at once, the
    // refilled row stays active instead of being greyed afterwards.
    row->setClaimButtonActive(false);
    achievements_->claimAchievement(row->id);
}

}
