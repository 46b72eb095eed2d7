/*
 * Runs the free chest box and the crown chest box on a common base that supplies the layout, the
 * glow of a complete box, the countdown and the refusal of a click. Each box builds its layout
 * first, then adds its bouncing chests, subscribes to its manager and draws the current state.
 * Manager changes lead to a redraw, which also decides whether timer ticks are listened to. The
 * crown box keeps its own shown count, which may lag behind the manager's while stars are still to
 * land.
 */
#include "game/view/screens/main/ui/battle/TimedChestBoxes.h"

#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/view/clans/ClanLooks.h"
#include "game/view/notifications/NotificationManager.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr Point PULSE_SCALE{1.05, 0.95};
constexpr double REST_SECONDS = 1.5, RISE_SECONDS = 0.5, FALL_SECONDS = 0.58;

/// The charge that is ready first, and the other.
constexpr int FIRST_CHARGE = 1, LAST_CHARGE = 0;

/// By charge.
constexpr struct {
    // The row's index is the charge: charge 0 moves chest1 and charge 1 moves chest2. The
    // different waits keep the two from hopping together.
    Elements::Path chest;
    ChestBounce::Hop hop;
} FREE_CHESTS[] = {{"chest1", {0.5, -54, {0.52, 0.58}}}, {"chest2", {0, -60, {0.65, 0.75}}}};
constexpr ChestBounce::Hop CROWN_HOP{1.1, -104, {0.85, 1.01}};

}

// The full width is measured once, from the bar of the complete state, and all later widths are
// shares of it.
CrownLevel::CrownLevel(Elements container) : ui_(std::move(container)), fullWidth_(ui_["barComplete"].width()) {}

// The total must be set before the value, which is capped by it: 12 of 10 counts as 10. At 4 of 10
// a full width of 150 gives 60. A total of 0 gives no width instead of a division by zero.
void CrownLevel::setValue(int value) {
    value_ = std::min(value, total_);
    const double width = total_ > 0 ? fullWidth_ * value_ / total_ : 0;
    ui_["bar"].setWidth(width);
    ui_["barGlow"].setWidth(width);
    ui_.show("barComplete", value_ == total_);
    ui_.show("bar", value_ < total_);
    ui_.setText("value", outOf(value_, total_));
}

// The rest height and scale are read here, so the chest must be at rest when this is made. One
// scale serves both axes.
ChestBounce::ChestBounce(DisplayObject& chest, const Hop& hop, Juggler& clock)
    : chest_(chest), hop_(hop), clock_(clock), restY_(chest.y()), restScale_(chest.scaleY()) {}

// The scale goes back with the height: a hop cut short would leave the chest squashed.
void ChestBounce::setBouncing(bool bouncing) {
    tween_->stop();
    chest_->setY(restY_);
    chest_->setScale(restScale_);
    // The extra wait applies to the first hop alone, since fall() goes on with a wait of 0.
    if (bouncing) rise(hop_.wait);
}

// The chest rests 1.5 seconds before each hop. With waits of 0.5 and 0, the free chests first rise
// after 2 and 1.5 seconds. A round then takes 2.58 seconds for both, so they stay half a second
// apart.
void ChestBounce::rise(double wait) {
    tween_->reset(*chest_, RISE_SECONDS, easing::easeInBack).delay(wait + REST_SECONDS).yTo(hop_.topY);
    tween_->scaleXTo(hop_.topScale.x).scaleYTo(hop_.topScale.y).onComplete({this, &ChestBounce::fall}).start(*clock_);
}

void ChestBounce::fall() {
    tween_->reset(*chest_, FALL_SECONDS, easing::easeOutBounce).yTo(restY_).scaleTo(restScale_);
    tween_->onComplete({this, [this] { rise(0); }}).start(*clock_);
}

void TimedChestBox::describe(Describe<TimedChestBox>& type) {
    type.inject("kit", &TimedChestBox::kit_)
        .inject("timer", &TimedChestBox::timer_)
        .inject("notifications", &TimedChestBox::notifications_);
}

// Must come before any other use of ui_, and needs the kit to be injected. The whole box is the
// button, with its title as the tool tip.
void TimedChestBox::build(Container& container, const LayoutReference& layout, const char* title) {
    container_ = container;
    ui_ = kit_->build(layout);
    container.insert(&ui_.root());
    ui_.bind("title", title);
    ui_.button({}, {this, &TimedChestBox::onClick}, {.toolTip = title, .glow = true});
}

void TimedChestBox::showComplete(bool complete) {
    ui_.show("open", complete);
    ui_.show("background/completed", complete);
    ui_.show("background/border", !complete);

    DisplayObject& background = ui_["background"];
    // A pulse stopped halfway leaves the background stretched, so the scale returns to 1 before
    // the pulse ends or starts anew.
    background.setScale(1);
    if (!complete) return pulse_->stop();
    pulse_->reset(background, ANIMATION_TIME).scaleXTo(PULSE_SCALE.x).scaleYTo(PULSE_SCALE.y);
    pulse_->repeat(Tween::FOREVER, true).start(kit_->juggler());
}

void TimedChestBox::listenToTick(bool listen) {
    if (!listen) return timer_->removeEventListener(TimerEvent::TICK, {this, &TimedChestBox::onTick});
    timer_->addEventListener(TimerEvent::TICK, {this, &TimedChestBox::onTick});
}

void TimedChestBox::refuse(std::string_view reason) const {
    notifications_->error(reason);
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

// With no time known, the text already there stays.
void TimedChestBox::onTick() {
    if (const std::optional<double> seconds = secondsLeft()) ui_.setText("time", timer_->formatWith(*seconds));
}

void FreeChestsMediator::describe(Describe<FreeChestsMediator>& type) {
    type.base<TimedChestBox>().inject("chests", &FreeChestsMediator::chests_);
}

void FreeChestsMediator::initialize(Container& container) {
    build(container, LayoutEmbeds::CHEST_BOX_FREE, Texts::CHEST_FREE);
    ui_.bind("next", Texts::NEXT_IN);
    ui_.bind("open", Texts::CHEST_OPEN);
    // Bounces are added in the order of charges, because update() finds them by that index.
    for (const auto& [chest, hop] : FREE_CHESTS)
        bounces_.push_back(make<ChestBounce>(ui_[chest], hop, kit_->juggler()));
    chests_->addEventListener(Event::CHANGE, {this, &FreeChestsMediator::update});
    update();
}

void FreeChestsMediator::update() {
    const bool ready = chests_->available();
    showComplete(ready);
    // The countdown is needed only while no chest is ready.
    listenToTick(!ready);
    ui_.show("time", !ready);
    ui_.show("next", !ready);
    // The manager's count must not exceed the two rows of the table, which is indexed by charge,
    // as are the bounces. A charge that isn't available loses its colour and stands still.
    for (int charge = 0; charge < chests_->count(); ++charge) {
        ui_[FREE_CHESTS[charge].chest].setSaturated(chests_->getAvailable(charge));
        bounces_[charge]->setBouncing(chests_->getAvailable(charge));
    }
}

// The times are NaN until the server has spoken.
std::optional<double> FreeChestsMediator::secondsLeft() const {
    // The first positive time wins: with 0 for charge 1 and 3600 for charge 0, the result is 3600.
    // NaN fails the comparison, so it is passed over like an elapsed time.
    for (const int charge : {FIRST_CHARGE, LAST_CHARGE})
        if (const double seconds = chests_->getTime(charge); seconds > 0) return seconds;
    return std::nullopt;
}

void FreeChestsMediator::onClick() {
    chests_->available() ? chests_->openChest() : refuse(Texts::CHEST_FREE_ERROR);
}

void CrownChestMediator::describe(Describe<CrownChestMediator>& type) {
    type.base<TimedChestBox>()
        .inject("crowns", &CrownChestMediator::crowns_)
        .inject("screens", &CrownChestMediator::screens_);
}

void CrownChestMediator::initialize(Container& container) {
    build(container, LayoutEmbeds::CHEST_BOX_CROWN, Texts::CHEST_CROWN);
    ui_.bind("open", Texts::OPEN);
    level_ = make<CrownLevel>(ui_.at("level"));
    bounce_ = make<ChestBounce>(ui_["chest"], CROWN_HOP, kit_->juggler());
    crowns_->addEventListener(Event::CHANGE, {this, &CrownChestMediator::onChange});
    setStars(crowns_->current());
}

// The last crown before the total comes from the manager, so that the box is complete only when the chest is.
void CrownChestMediator::addStar() {
    // With a total of 10, a shown 7 becomes 8, but from 9 on the manager's own count is taken.
    setStars(shownCrowns_ < crowns_->total() - 1 ? shownCrowns_ + 1 : crowns_->current());
}

// Shows one of three looks: complete, collecting crowns with the level bar when a charge is
// available, or counting down when none is.
void CrownChestMediator::setStars(int value) {
    shownCrowns_ = value;
    const bool complete = value == crowns_->total(), charged = crowns_->availableCount() > 0;
    showComplete(complete);
    // Once listened to, the tick goes on under the bar until the chest is complete.
    if (complete || !charged) listenToTick(!complete);
    ui_.show("time", !complete && !charged);
    ui_.show("toOpen", !complete);
    if (!complete && !charged)
        ui_.bind("toOpen", Texts::NEXT_IN);
    else if (!complete && value < crowns_->total())
        ui_.bind("toOpen", Texts::CHEST_TO_OPEN);
    level_->setVisible(!complete && charged);
    ui_.show("star", !complete && charged);
    level_->setTotal(crowns_->total());
    // The count can be negative before it is known, and the bar then shows 0.
    level_->setValue(std::max(shownCrowns_, 0));
    // A full count alone is not enough to bounce; the manager must also call the chest available.
    bounce_->setBouncing(complete && crowns_->available());
}

// During the search and the battle the shown count is held back, so that the stars can add the new
// crowns after the return. The rest of the box is still redrawn.
void CrownChestMediator::onChange() {
    setStars(screens_->anyScreen(ScreenId::BATTLE, ScreenId::ENEMY_SEARCH) ? shownCrowns_ : crowns_->current());
}

std::optional<double> CrownChestMediator::secondsLeft() const {
    const double seconds = crowns_->getTime(FIRST_CHARGE);
    // Only NaN counts as unknown here, so a time of 0 is still displayed.
    return std::isnan(seconds) ? std::nullopt : std::optional(seconds);
}

// A missing charge is reported before missing crowns, so a user who lacks both hears about the
// charge.
void CrownChestMediator::onClick() {
    if (crowns_->availableCount() == 0) return refuse(Texts::CHEST_CROWN_ERROR);
    if (crowns_->current() < crowns_->total()) return refuse(Texts::CROWN_CHEST_ERROR);
    crowns_->openChest();
}

}
