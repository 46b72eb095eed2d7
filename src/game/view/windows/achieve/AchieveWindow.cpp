#include "game/view/windows/achieve/AchieveWindow.h"

#include "game/managers/achievements/AchieveManager.h"

namespace game::view {

namespace {

constexpr double ROW_GAP = 7;
constexpr const char* BOX = "scrollContainer/box";
constexpr const char* BAR = "status_progress/progress_bar/progress";
constexpr const char* CLAIM_BUTTON = "status_ready/claimButton";
constexpr const char* REWARD_PANELS[] = {"status_progress", "status_ready"};

}

AchievePlaceholder::AchievePlaceholder(Elements layout, Listener<int> onClaim)
    : ListRow(std::move(layout)), onClaim_(std::move(onClaim)), fullBarWidth_(ui()[BAR].width()) {
    ui().bind("status_complete/complete_label", Texts::ACHIEVEMENTS_COMPLETE);
    ui().at(CLAIM_BUTTON).bind("button_claim_label", Texts::ACHIEVEMENTS_CLAIM);
    for (const char* panel : REWARD_PANELS)
        ui().at(panel).bind("reward_label", Texts::ACHIEVEMENTS_REWARD);
    ui().button(CLAIM_BUTTON, {this, &AchievePlaceholder::claim}, {.countDrags = true});
}

void AchievePlaceholder::update(const AchieveItemData& item) {
    id_ = item.id;
    ui().bind("title", item.title);
    ui().bind("desription", item.description);
    ui().setTexture("icon", "achievement_" + std::to_string(item.id), "icon_achievements");
    setStarsCount(item.stars);
    ui().show("status_progress", item.state == AchieveItemData::IN_PROGRESS);
    ui().show("status_ready", item.state == AchieveItemData::READY_TO_CLAIM);
    ui().show("status_complete", item.state == AchieveItemData::ALL_CLAIMED);
    setProgressValue(item.progress, item.progressMax);
    for (const char* panel : REWARD_PANELS) {
        ui().at(panel).setText("level_box/lavel_label", item.rewardLevel);
        ui().at(panel).setText("gems_box/gems_label", item.rewardGems);
    }
    setClaimButtonActive(true);
}

void AchievePlaceholder::setStarsCount(int stars) const {
    for (int star = 1; star <= AchieveItemData::MAX_STARS; ++star)
        ui()["stars/star" + std::to_string(star)].setSaturated(star <= stars && stars <= AchieveItemData::MAX_STARS);
}

void AchievePlaceholder::setProgressValue(int value, int max) const {
    ui()[BAR].setWidth(value > 0 && value < max ? fullBarWidth_ * value / max : 0);
    ui().setText("status_progress/progress_bar/progress_label", formatString("{0}/{1}", value, max));
}

void AchievePlaceholder::setClaimButtonActive(bool active) {
    claimButtonActive_ = active;
    ui()[CLAIM_BUTTON].setSaturated(active);
    ui()[CLAIM_BUTTON].setTouchable(active);
}

void AchievePlaceholder::claim() {
    if (!claimButtonActive_) return;
    setClaimButtonActive(false);
    onClaim_(id_);
}

void AchieveWindowMediator::describe(Describe<AchieveWindowMediator>& type) {
    type.base<WindowMediator>().inject("achievements", &AchieveWindowMediator::achievements_);
}

void AchieveWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_ACHIEVE);
    ui().bind("title", Texts::ACHIEVEMENTS);
    ui().bind("empty", Texts::EMPTY);
    rows_ = {ui().box(BOX), [this] {
                 return make<AchievePlaceholder>(createByLayout(LayoutEmbeds::WINDOW_ACHIEVE_PLACEHOLDER),
                                                 Listener<int>{this, &AchieveWindowMediator::onClaim});
             }};
}

void AchieveWindowMediator::onOpen() {
    draw();
    achievements_->addEventListener(Event::CHANGE, {this, &AchieveWindowMediator::draw});
}

void AchieveWindowMediator::onClose() {
    achievements_->removeEventListener(Event::CHANGE, {this, &AchieveWindowMediator::draw});
}

void AchieveWindowMediator::draw() {
    rows_.fill(achievements_->getAchievements(), &AchievePlaceholder::update);
    stackRows(ui().box(BOX), ROW_GAP);
    ui().show("empty", rows_.size() == 0);
}

void AchieveWindowMediator::onClaim(int id) const {
    achievements_->claimAchievement(id);
}

}
