/*
 * Shows the row of chest slots, switching each slot between four prebuilt looks. The row creates
 * and initializes its slots, and each slot then listens to the chest manager and redraws itself
 * completely on a change. A redraw first stops the particles and the timer listener, then picks a
 * look from the manager's data and restarts just what that look needs. While a chest is unlocking,
 * timer ticks refresh its countdown and price between redraws. Clicks go back to the manager or
 * open the chest window.
 */
#include "game/view/screens/main/ui/battle/ChestMediator.h"

#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/Ambience.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/anrena/ArenaTitle.h"
#include "game/view/touch/TouchController.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/chestBox/ChestBoxData.h"
#include "stage/particles/ImageParticles.h"

namespace game::view {

namespace {

constexpr double SLOT_GAP = 42;
constexpr double BOB_DEPTH = 15, BOB_SECONDS = 1;
constexpr double PARTICLE_END_ALPHA = 1;

void startEmitter(const Elements& look, Juggler& clock) {
    setEmitting(look["particle"], true, clock);
}

void freezeEmitter(const Elements& look, Juggler& clock) {
    setEmitting(look["particle"], false, clock);
}

void prepareEmitter(const Elements& look) {
    look.get<stage::particles::ImageParticles>("particle").setEndAlpha(PARTICLE_END_ALPHA);
}

}

// The exchange sets the flag and tells whether it was set before, so a repeated call leaves the
// box untouched.
void ChestState::select() {
    if (std::exchange(selected_, true)) return;
    content().setVisible(true);
}

void ChestState::unselect() {
    if (!std::exchange(selected_, false)) return;
    content().setVisible(false);
}

// A missing texture hides the icon, so a slot cannot go on showing the picture of an earlier
// chest.
void ChestState::replaceIcon(const Ref<Texture>& texture) const {
    ui_.show("icon", texture != nullptr);
    if (texture) ui_.get<stage::display::TextureBox>("icon").setTexture(texture);
}

// The clock is kept for later; nothing runs until startParticle().
OpenState::OpenState(Elements box, Juggler& clock) : ChestState(std::move(box)), clock_(clock) {
    prepareEmitter(ui());
}

void OpenState::setIcon(const Ref<Texture>& texture) const {
    if (texture) ui().get<stage::display::TextureBox>("icon").setTexture(texture);
}

// Ticks call this again and again with a price that seldom differs, so an equal one returns before
// any layout. The exchange has stored the new price by then. Otherwise the text is written while
// the arguments are evaluated, and the row is thus centred around the new number.
void OpenState::setPrice(int price) {
    if (std::exchange(price_, price) == price) return;
    centreIconAndText(ui().box("price"), ui()["price/icon"], ui().setText("price/value", price));
}

void OpenState::startParticle() const {
    startEmitter(ui(), *clock_);
}

void OpenState::stopParticle() const {
    freezeEmitter(ui(), *clock_);
}

// The bobbing is set up once here and merely put on and off the clock later. Its target is taken
// from the title's place in the layout: a title at 40 moves down to 55 and back, for as long as
// the tween is on the clock.
OpenedState::OpenedState(Elements box, Juggler& clock)
    : ChestState(std::move(box)), clock_(clock), bobbing_(make<Tween>()) {
    prepareEmitter(ui());
    DisplayObject& title = ui()["titleContainer"];
    bobbing_->reset(title, BOB_SECONDS, easing::easeInOut).yTo(title.y() + BOB_DEPTH).repeat(Tween::FOREVER, true);
}

void OpenedState::startParticle() const {
    startEmitter(ui(), *clock_);
    clock_->add(bobbing_);
}

// Takes the tween off the clock without resetting it, so the same one can be added again.
void OpenedState::stopParticle() const {
    freezeEmitter(ui(), *clock_);
    clock_->remove(bobbing_);
}

void ChestMediator::describe(Describe<ChestMediator>& type) {
    type.inject("chests", &ChestMediator::chests_)
        .inject("records", &ChestMediator::records_)
        .inject("items", &ChestMediator::items_)
        .inject("timer", &ChestMediator::timer_)
        .inject("windows", &ChestMediator::windows_);
}

// The name carries the index, so the third slot is "slot2".
ChestMediator::ChestMediator(int index, Elements content) : index_(index), ui_(std::move(content)) {
    ui_.root().setName("slot" + std::to_string(index));
}

// The looks must exist before update() runs, and the injected managers before either.
void ChestMediator::initialize() {
    Juggler& clock = ui_.kit().juggler();
    ui_.kit().toolTips().bind(content(), "");
    empty_ = make<EmptyState>(ui_.at("empty"));
    closed_ = make<ClosedState>(ui_.at("closed"));
    open_ = make<OpenState>(ui_.at("open"), clock);
    opened_ = make<OpenedState>(ui_.at("opened"), clock);
    // The map holds the same objects as the typed members. setState() switches through the map,
    // while update() uses the members for what only one look can do.
    states_ = {{Look::Empty, empty_}, {Look::Closed, closed_}, {Look::Open, open_}, {Look::Opened, opened_}};
    chests_->addEventListener(Event::CHANGE, {this, &ChestMediator::update});
    // A click that was part of a drag does not count, so swiping across a slot opens nothing.
    TouchController::attach(content(), true)
        .addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG, {this, &ChestMediator::onClick});
    // Draws the present state at once, without waiting for a first change.
    update();
}

// On the first call there is no current look, so nothing is unselected. Later the old look is
// hidden before the new one appears, and the same look again changes nothing.
void ChestMediator::setState(Look kind) {
    if (current_ == kind) return;
    if (current_) states_.at(*current_)->unselect();
    current_ = kind;
    states_.at(kind)->select();
}

// Runs on every chest change, so it begins by undoing what an earlier run may have started. The
// tick listener comes back only in the unlocking branch, which keeps onTick() away from the other
// looks.
void ChestMediator::update() {
    open_->stopParticle();
    opened_->stopParticle();
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChestMediator::onTick});

    // The item is read without a null test: an empty slot is expected to be an item with the id
    // -1. An id without a record is shown as empty too.
    const Ref<ChestBoxItem> item = chests_->getChest(index_);
    const Ref<ChestRecord> chest = records_->getById(item->id);
    LocalizationManager& language = ui_.kit().localization();
    if (item->id == -1 || !chest) {
        setState(Look::Empty);
        language.bind(empty_->title(), Texts::CHEST_PLACE);
    } else if (chests_->openingPosition() == index_) {
        // The opening position is tested before the opened flag, so the chest at that position
        // keeps its countdown even if the flag is set.
        setState(Look::Open);
        language.bind(open_->title(), chest->name);
        open_->setIcon(ui_.kit().texture(chest->icon));
        open_->setPrice(ItemManager::getPriceByTime(chests_->remainingTime()));
        open_->setTime(timer_->formatWith(chests_->remainingTime()));
        open_->startParticle();
        timer_->addEventListener(TimerEvent::TICK, {this, &ChestMediator::onTick});
    } else if (item->opened) {
        setState(Look::Opened);
        language.bind(opened_->title(), Texts::CHEST_OPEN);
        opened_->setIcon(ui_.kit().texture(chest->icon));
        opened_->startParticle();
    } else {
        setState(Look::Closed);
        language.bind(closed_->title(), Texts::LOCKED);
        bindArenaNumber(closed_->ui(), "arena", chest->arena);
        closed_->setIcon(ui_.kit().texture(chest->icon));
        // Bound, because the letters of a time are the language's too.
        closed_->ui().bindAs("time", Texts::TIME, [timer = timer_, seconds = chest->time](const std::string&) {
            return timer->formatWith(seconds);
        });
    }
}

// The remaining time is read once, so the countdown and the price belong to the same moment.
void ChestMediator::onTick() {
    const double remaining = chests_->remainingTime();
    open_->setTime(timer_->formatWith(remaining));
    open_->setPrice(ItemManager::getPriceByTime(remaining));
}

// An empty slot just clicks. An opened chest is collected directly, and one still locked or
// unlocking gets the window, which is told the slot's index.
void ChestMediator::onClick() {
    const Ref<ChestBoxItem> item = chests_->getChest(index_);
    const bool holdsChest = item->id > 0 && records_->getById(item->id);
    if (!holdsChest) return ui_.kit().play(Sounds::INTERFACE_CLICK_DEFAULT);
    if (item->opened) return chests_->openChest(index_);
    windows_->open(WindowId::CHEST_BOX, make<ChestBoxData>(index_));
}

// The container receives only a slot's content, so slots_ keeps the mediators themselves. The row
// is laid out once, after the last slot is in.
MainBattleChestMediator::MainBattleChestMediator(const Elements& chests) {
    ViewKit& kit = chests.kit();
    for (int index = 0; index < CHESTS; ++index) {
        const auto slot = kit.create<ChestMediator>(index, kit.build(LayoutEmbeds::MAIN_SCENE_CHEST_BOX));
        slot->initialize();
        chests.root().insert(&slot->content());
        slots_.push_back(slot);
    }
    HorizontalLayoutSupport(SLOT_GAP, AlignLayout::NONE, AlignLayout::TOP).validate(chests.box({}));
}

}
