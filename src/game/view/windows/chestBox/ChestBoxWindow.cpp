/*
 * Shows the chest of one slot, with what it holds and the ways to open it: start its unlocking, or
 * pay gems by the time left. `onOpen` takes the position from the window's data, and `chest` looks
 * up the record anew whenever it is needed. `showSlots` draws what depends on the slots and notes
 * it in `shownState_`, so that `onSlotsChange` redraws only when that differs. While this chest is
 * unlocking, the timer's ticks keep the price current. Both buttons end in `openChest`.
 */
#include "game/view/windows/chestBox/ChestBoxWindow.h"

#include "game/csv/CSVMaps.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/records/Codes.h"
#include "game/records/ShopRecords.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/touch/TouchController.h"
#include "game/view/windows/chestBox/ChestBoxData.h"
#include "stage/text/TextLabel.h"

namespace game::view {

void ChestBoxWindowView::describe(Describe<ChestBoxWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

constexpr double BUTTON_GAP = 5;

std::string times(int count) {
    return "x " + std::to_string(count);
}

}

ChestBoxWindowView::ChestBoxWindowView(Juggler& juggler)
    : WindowView(juggler), buttonRow_(BUTTON_GAP, AlignLayout::CENTER, AlignLayout::NONE) {}

void ChestBoxWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    // The buttons exist for the view only after the base class has taken the layout, so the touch
    // controllers are attached here and not in the constructor.
    buyTouch_ = &TouchController::attach(buyButton(), true);
    unlockTouch_ = &TouchController::attach(unlockButton(), true);
}

void ChestBoxWindowView::setIconTexture(const Ref<Texture>& texture) const {
    // Without a texture the icon keeps the one it had.
    if (texture) ui().get<stage::display::TextureBox>("chest/icon").setTexture(texture);
}

void ChestBoxWindowView::setUnlockButtonTime(const std::string& text) {
    ui().setText("unlockButton/time", text);
    centreInButton("unlockButton", "time");
}

void ChestBoxWindowView::setPromise(Elements::Path row, int count) const {
    // A count of zero hides the whole row; its text is still written, but not seen.
    ui().show(row, count > 0);
    ui().at(row).setText("count", times(count));
}

void ChestBoxWindowView::setPrice(int price) {
    const Elements button = ui().at("buyButton");
    // Ticks call this again and again, mostly with the same price, and the fitting and centring
    // below are then skipped. A hidden icon still lets the same price through, so that the icon
    // gets shown.
    if (price == price_ && button["icon"].visible()) return;
    price_ = price;
    button.show("icon");
    button.text("title").setText(std::to_string(price));
    // The centring measures the label, so the new text has to be in place.
    centreInButton("buyButton", "title");
    buyButton().setSaturated(price > 0);
}

void ChestBoxWindowView::setPriceAvailable(bool available) {
    priceAvailable_ = available;
    ui().text("buyButton/title").setColor(available ? Elements::AFFORDABLE_COLOR : Elements::UNAFFORDABLE_COLOR);
}

// The area lies in the middle of the button, which the layout may draw larger.
void ChestBoxWindowView::centreInButton(Elements::Path button, Elements::Path text) {
    const Elements face = ui().at(button);
    DisplayObject& icon = face["icon"];
    TextLabel& label = face.text(text);
    // The text gets what the icon and the gap leave: in an area 300 wide with an icon of 60, that
    // is 300 - 60 - 5 = 235.
    hugText(label, BUTTON_BUY_WIDTH - icon.width() - BUTTON_GAP);
    // Half of the surplus width goes to the left: a button 340 wide around an area of 300 starts
    // the row's area at 20.
    buttonRow_.setPaddingLeft((face.box({}).contentWidth() - BUTTON_BUY_WIDTH) / 2);
    buttonRow_.validate({&icon, &label}, BUTTON_BUY_WIDTH, BUTTON_BUY_HEIGHT);
}

void ChestBoxWindowView::setUnlockButtonAvailable(bool available) {
    ui().show("unlockButton", available);
    ui().show("subTitle", !available);
    // What `setUnlockCurrent` shows also depends on whether unlocking is offered, so it runs again
    // with its last value.
    setUnlockCurrent(unlockCurrent_);
}

void ChestBoxWindowView::setUnlockCurrent(bool current) {
    unlockCurrent_ = current;
    // One of three looks results. If unlocking is offered, the buy button and all the texts below
    // are hidden. If not, the buy button shows, along with the running time for the current chest
    // or the note about another chest.
    const bool unlockable = unlockButtonAvailable();
    ui().show("unlockAnotherTitle", !current && !unlockable);
    for (const Elements::Path path : {"unlockIcon", "unlockTime", "unlockTitle"})
        ui().show(path, current && !unlockable);
    ui().show("buyButton", !unlockable);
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

Ref<ChestBoxData> ChestBoxWindowMediator::infoData() const {
    return data<ChestBoxData>();
}

void ChestBoxWindowMediator::onMediate() {
    createBackground(LayoutEmbeds::WINDOW_BACKGROUND);
    createContent(LayoutEmbeds::WINDOW_CHEST_BOX);
    ChestBoxWindowView& window = currentView();
    for (DisplayObject* button : {&window.buyButton(), static_cast<DisplayObject*>(&window.unlockButton())})
        kit_->toolTips().bind(*button, "");
    // The listeners are added once, with the view, and stay on between openings. They act on
    // `position_`, which each opening sets anew.
    window.unlockTouch().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                          {this, &ChestBoxWindowMediator::onUnlock});
    window.buyTouch().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                       {this, &ChestBoxWindowMediator::onBuy});
}

void ChestBoxWindowMediator::onOpen() {
    const Ref<ChestBoxData> slot = infoData();
    if (!slot) return close();
    // Set before `chest` is called, which reads it, as do the listeners later on.
    position_ = slot->position;
    const Ref<ChestRecord> record = chest();
    // The slot row opens it only for a chest that has its record; the slot may have emptied since.
    if (!record) return close();
    // A chest type without an entry in the sound table opens silently.
    if (const Ref<ChestSoundCSV> sounds = chestSounds_->getBy(record->type)) kit_->play(sounds->select);

    ChestBoxWindowView& window = currentView();
    window.setMinimum(record->rareMin > 0 || record->epicMin > 0 ? localize(Texts::CONTAINS) : "");
    window.setSubTitle(localize(Texts::OPEN_NOW));
    window.setGoldTitle(localize(Texts::GOLD));
    window.setCardTitle(localize(Texts::CARDS));
    showContents(*record);
    showSlots(*record);
    window.setEpicTitle(localize(CardType::getLocalizationKey(CardType::EPIC)));
    window.setRareTitle(localize(CardType::getLocalizationKey(CardType::RARE)));
    window.setRare(record->rareMin);
    window.setEpic(record->epicMin);
    // Added last, so changes are followed only once everything is drawn, and not at all when an
    // early return has closed the window.
    chests_->addEventListener(Event::CHANGE, {this, &ChestBoxWindowMediator::onSlotsChange});
}

void ChestBoxWindowMediator::onClose() {
    // `showSlots` adds this one only for a chest that is unlocking, while closing asks for its
    // removal in either case.
    timer_->removeEventListener(TimerEvent::TICK, {this, &ChestBoxWindowMediator::onTick});
    chests_->removeEventListener(Event::CHANGE, {this, &ChestBoxWindowMediator::onSlotsChange});
}

Ref<ChestRecord> ChestBoxWindowMediator::chest() const {
    // The slot is asked at each call and nothing is kept, so null means that the slot's present id
    // has no record. Callers take that as the chest having gone and close the window.
    return records_->getById(chests_->getChest(position_)->id);
}

// What the state of the slots decides: the price, the action offered, and whether the price follows the clock.
void ChestBoxWindowMediator::showSlots(const ChestRecord& record) {
    ChestBoxWindowView& window = currentView();
    const bool unlocking = chests_->openingPosition() == position_;
    // One chest unlocks at a time: a running one in whichever slot takes the offer away, and so
    // does this chest being open already.
    const bool unlockable = !chests_->hasOpeningChest() && !chests_->getChest(position_)->opened;
    // A chest that is unlocking costs by the time it has left, others by their full time. With an
    // hour left of three, the price is that of one hour.
    const int price = ItemManager::getPriceByTime(unlocking ? chests_->remainingTime() : record.time);
    window.setPriceAvailable(items_->gems() >= price);
    window.setPrice(price);
    window.setUnlockAnotherTitle(localize(Texts::UNLOCK_ERROR));
    window.setUnlockCurrent(unlocking);
    window.setUnlockTitle(localize(Texts::UNLOCK_IN));
    window.setUnlockTime(timer_->formatWith(chests_->remainingTime()));
    window.setUnlockButtonTitle(localize(Texts::UNLOCK_IN));
    window.setUnlockButtonTime(timer_->formatWith(record.time));
    // This comes after `setUnlockCurrent`, whose value it applies again, so the final look agrees
    // with both flags.
    window.setUnlockButtonAvailable(unlockable);
    // Kept for `onSlotsChange`, which compares the slots with what was last drawn.
    shownState_ = {unlocking, unlockable};
    if (unlocking) timer_->addEventListener(TimerEvent::TICK, {this, &ChestBoxWindowMediator::onTick});
}

// The buttons act on the slots as they are at the tap, so the window follows them: it closes when its chest has gone,
// and shows what another chest's unlocking or its end allows. A chest that has just been unlocked keeps the look of
// its unlocking, at the last price, until the tap that collects it.
void ChestBoxWindowMediator::onSlotsChange() {
    const Ref<ChestRecord> record = chest();
    if (!record) return close();
    if (chests_->getChest(position_)->opened) return;
    const bool unlocking = chests_->openingPosition() == position_;
    // `showSlots` also tests that this chest is not opened; here the return above has already
    // settled that.
    const bool unlockable = !chests_->hasOpeningChest();
    // If another chest starts unlocking, the pair goes from {false, true} to {false, false}, and
    // the unlock button gives way to the buy button. A change that leaves both flags alone draws
    // nothing.
    if (std::pair{unlocking, unlockable} != shownState_) showSlots(*record);
}

void ChestBoxWindowMediator::showContents(const ChestRecord& chest) const {
    ChestBoxWindowView& window = currentView();
    window.setGoldValue(formatString("{0} - {1}", chest.goldMin, chest.goldMax));
    window.setCardValue(times(chest.cardsCount));
    window.setTitle(localize(chest.name));
    window.setArenaTitle(localize(Texts::ARENA) + " " + std::to_string(chest.arena));
    window.setIconTexture(getTexture(chest.icon));
}

// Only the price follows the clock.
void ChestBoxWindowMediator::onTick() {
    currentView().setPrice(ItemManager::getPriceByTime(chests_->remainingTime()));
}

void ChestBoxWindowMediator::onUnlock() {
    chests_->openChest(position_);
    kit_->play(Sounds::SOUND_START_TIMER);
    close();
}

// It closes first: with too few gems, another window opens.
void ChestBoxWindowMediator::onBuy() {
    // The position is copied before closing, so the purchase does not depend on what closing, or a
    // window opened by it, does to `position_`.
    const int position = position_;
    close();
    chests_->openChest(position);
}

}
