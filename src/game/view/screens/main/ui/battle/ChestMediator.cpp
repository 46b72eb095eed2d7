#include "game/view/screens/main/ui/battle/ChestMediator.h"

#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/Ambience.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/anrena/ArenaTitle.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/chestBox/ChestBoxData.h"

namespace game::view {

namespace {

using State = ChestBoxManager::State;

constexpr std::pair<State, Elements::Path> LOOKS[] = {
    {State::Empty, "empty"}, {State::Locked, "closed"}, {State::Opening, "open"}, {State::Opened, "opened"}};

constexpr double SLOT_GAP = 42;
constexpr double BOB_DEPTH = 15, BOB_SECONDS = 1;

}

void ChestMediator::describe(Describe<ChestMediator>& type) {
    type.inject("chests", &ChestMediator::chests_)
        .inject("records", &ChestMediator::records_)
        .inject("timer", &ChestMediator::timer_)
        .inject("windows", &ChestMediator::windows_);
}

ChestMediator::ChestMediator(int index, Elements content)
    : index_(index), ui_(std::move(content)), titleRestY_(ui_["opened/titleContainer"].y()) {
    ui_.root().setName("slot" + std::to_string(index));
}

void ChestMediator::initialize() {
    ui_.bind("empty/title", Texts::CHEST_PLACE);
    ui_.bind("closed/title", Texts::LOCKED);
    ui_.bind("opened/titleContainer/title", Texts::CHEST_OPEN);
    ui_.button({}, {this, &ChestMediator::onClick});
    chests_->addEventListener(Event::CHANGE, {this, &ChestMediator::update});
    update();
}

void ChestMediator::update() {
    const State state = chests_->state(index_);
    for (const auto& [kind, look] : LOOKS)
        ui_.show(look, kind == state);
    setEmitting(ui_["open/particle"], state == State::Opening, ui_.kit().juggler());
    setEmitting(ui_["opened/particle"], state == State::Opened, ui_.kit().juggler());
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChestMediator::onTick});
    bobbing_->stop();

    const Ref<ChestRecord> chest = records_->getById(chests_->getChest(index_)->id);
    if (state == State::Locked) showLocked(*chest);
    if (state == State::Opening) showUnlocking(*chest);
    if (state == State::Opened) showUnlocked(*chest);
}

void ChestMediator::showLocked(const ChestRecord& chest) {
    ui_.show("closed/icon", ui_.setTexture("closed/icon", chest.icon));
    bindArenaNumber(ui_, "closed/arena", chest.arena);
    // Bound, because the letters of a time are the language's too.
    ui_.bindAs("closed/time", Texts::TIME,
               [timer = timer_, seconds = chest.time](const std::string&) { return timer->formatWith(seconds); });
}

void ChestMediator::showUnlocking(const ChestRecord& chest) {
    ui_.setTexture("open/icon", chest.icon);
    ui_.bind("open/title", chest.name);
    timer_->addEventListener(TimerEvent::TICK, {this, &ChestMediator::onTick});
    onTick();
}

void ChestMediator::showUnlocked(const ChestRecord& chest) {
    ui_.show("opened/icon", ui_.setTexture("opened/icon", chest.icon));
    DisplayObject& title = ui_["opened/titleContainer"];
    title.setY(titleRestY_);
    bobbing_->reset(title, BOB_SECONDS, easing::easeInOut)
        .yTo(titleRestY_ + BOB_DEPTH)
        .repeat(Tween::FOREVER, true)
        .start(ui_.kit().juggler());
}

void ChestMediator::onTick() {
    const double remaining = chests_->remainingTime();
    ui_.setText("open/time", timer_->formatWith(remaining));
    const int price = ItemManager::getPriceByTime(remaining);
    if (std::exchange(shownPrice_, price) == price) return;
    centreIconAndText(ui_.box("open/price"), ui_["open/price/icon"], ui_.setText("open/price/value", price));
}

void ChestMediator::onClick() {
    const State state = chests_->state(index_);
    if (state == State::Empty) return ui_.kit().play(Sounds::SOUND_SELECT_ITEM);
    if (state == State::Opened) return chests_->openChest(index_);
    windows_->open(WindowId::CHEST_BOX, make<ChestBoxData>(index_));
}

MainBattleChestMediator::MainBattleChestMediator(const Elements& chests) {
    ViewKit& kit = chests.kit();
    for (int index = 0; index < ChestBoxManager::SLOTS; ++index) {
        const auto slot = kit.create<ChestMediator>(index, kit.build(LayoutEmbeds::MAIN_SCENE_CHEST_BOX));
        slot->initialize();
        chests.root().insert(&slot->content());
        slots_.push_back(slot);
    }
    HorizontalLayoutSupport(SLOT_GAP, AlignLayout::NONE, AlignLayout::TOP).validate(chests.box({}));
}

}
