#include "game/view/windows/chestBox/ChestBoxWindow.h"

#include "game/csv/CSVMaps.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/records/Codes.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/screens/anrena/ArenaTitle.h"
#include "game/view/windows/chestBox/ChestBoxData.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

using SlotState = ChestBoxManager::State;

constexpr std::pair<Elements::Path, Texts::Key> CAPTIONS[] = {
    {"goldTitle", Texts::GOLD},
    {"cardTitle", Texts::CARDS},
    {"minimum", Texts::CONTAINS},
    {"subTitle", Texts::OPEN_NOW},
    {"unlockTitle", Texts::UNLOCK_IN},
    {"unlockButton/title", Texts::UNLOCK_IN},
    {"unlockAnotherTitle", Texts::UNLOCK_ERROR},
    {"collectButton/title", Texts::CHEST_OPEN},
};

constexpr double SECTION_GAP = 30;

std::string times(int count) {
    return "x " + std::to_string(count);
}

}

void ChestBoxWindowMediator::describe(Describe<ChestBoxWindowMediator>& type) {
    using Self = ChestBoxWindowMediator;
    type.base<WindowMediator>()
        .inject("records", &Self::records_)
        .inject("chests", &Self::chests_)
        .inject("items", &Self::items_)
        .inject("timer", &Self::timer_)
        .inject("chestSounds", &Self::chestSounds_);
}

void ChestBoxWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CHEST_BOX);
    for (const auto& [path, key] : CAPTIONS)
        ui().bind(path, key);
    ui().bind("rare/title", CardType::getLocalizationKey(CardType::RARE));
    ui().bind("epic/title", CardType::getLocalizationKey(CardType::EPIC));
    ui().button("unlockButton", {this, &ChestBoxWindowMediator::unlock});
    ui().button("buyButton", {this, &ChestBoxWindowMediator::buy});
    ui().button("collectButton", {this, &ChestBoxWindowMediator::buy});

    const auto follow = [this] {
        if (!closed()) refresh();
    };
    chests_->addEventListener(Event::CHANGE, {this, follow});
    items_->addEventListener(ItemManagerEvent::CHANGE, {this, follow});
}

void ChestBoxWindowMediator::onOpen() {
    const auto slot = data<ChestBoxData>();
    if (!slot) return close();
    position_ = slot->position;
    if (!chest()) return close();
    if (const Ref<ChestSoundCSV> sounds = chestSounds_->getBy(chest()->type)) kit_->play(sounds->select);
    timer_->addEventListener(TimerEvent::TICK, {this, &ChestBoxWindowMediator::onTick});
    refresh();
}

void ChestBoxWindowMediator::onClose() {
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChestBoxWindowMediator::onTick});
}

Ref<ChestRecord> ChestBoxWindowMediator::chest() const {
    return records_->getById(chests_->getChest(position_)->id);
}

void ChestBoxWindowMediator::refresh() {
    const Ref<ChestRecord> shown = chest();
    if (!shown) return close();
    showContents(*shown);
    showPromises(*shown);
    showAction(*shown);
    onTick();
}

void ChestBoxWindowMediator::showContents(const ChestRecord& chest) const {
    ui().bind("title", chest.name);
    bindArenaNumber(ui(), "arena", chest.arena);
    ui().show("chest/icon", ui().setTexture("chest/icon", chest.icon));
    ui().setText("goldValue", formatString("{0} - {1}", chest.goldMin, chest.goldMax));
    ui().setText("cardValue", times(chest.cardsCount));
}

void ChestBoxWindowMediator::showPromises(const ChestRecord& chest) const {
    ui().show("minimum", chest.rareMin > 0 || chest.epicMin > 0);
    for (const auto& [rarity, count] : {std::pair{"rare", chest.rareMin}, {"epic", chest.epicMin}}) {
        ui().show(rarity, count > 0);
        ui().at(rarity).setText("count", times(count));
    }
    DisplayObject &rare = ui()["rare"], &epic = ui()["epic"], &action = ui()["action"];
    const double middle = action.x() + (action.width() - rare.width()) / 2;
    rare.setX(epic.visible() ? action.x() : middle);
    epic.setX(rare.visible() ? action.bounds().right() - epic.width() : middle);
    placeAction(ui()["minimum"].visible() ? rare.bounds().bottom() + SECTION_GAP : ui()["minimum"].y());
}

// The window grows or shrinks with it.
void ChestBoxWindowMediator::placeAction(double y) const {
    SpriteBox& window = ui().box({});
    const double shift = y - ui()["action"].y();
    if (shift == 0) return;
    for (int i = window.getChildIndex(ui()["action"]); i < window.numChildren(); ++i)
        window.children()[i]->setY(window.children()[i]->y() + shift);
    ui()["frame"].setHeight(ui()["frame"].height() + shift);
    window.setContentHeight(window.contentHeight() + shift);
    view().updateContent();
}

void ChestBoxWindowMediator::showAction(const ChestRecord& chest) const {
    const SlotState state = chests_->state(position_);
    const bool unlocking = state == SlotState::Opening,
               waiting = state == SlotState::Locked && chests_->hasOpeningChest();
    ui().show("unlockButton", state == SlotState::Locked && !waiting);
    ui().show("collectButton", state == SlotState::Opened);
    ui().show("unlockAnotherTitle", waiting);
    for (const Elements::Path path : {"subTitle", "buyButton"})
        ui().show(path, unlocking || waiting);
    for (const Elements::Path path : {"unlockTitle", "unlockIcon", "unlockTime"})
        ui().show(path, unlocking);

    const Elements button = ui().at("unlockButton");
    centreIconAndText(button.box({}), button["icon"], button.setText("time", timer_->formatWith(chest.time)));
    if (waiting) showPrice(chest.time);
}

void ChestBoxWindowMediator::showPrice(double seconds) const {
    const Elements button = ui().at("buyButton");
    TextLabel& price = button.setPrice("title", ItemManager::getPriceByTime(seconds), items_->gems());
    centreIconAndText(button.box({}), button["icon"], price);
}

void ChestBoxWindowMediator::onTick() {
    if (chests_->openingPosition() != position_) return;
    ui().setText("unlockTime", timer_->formatWith(chests_->remainingTime()));
    showPrice(chests_->remainingTime());
}

void ChestBoxWindowMediator::unlock() {
    chests_->openChest(position_);
    kit_->play(Sounds::SOUND_START_TIMER);
    close();
}

// It closes first: with too few gems, another window opens.
void ChestBoxWindowMediator::buy() {
    const int position = position_;
    close();
    chests_->openChest(position);
}

}
