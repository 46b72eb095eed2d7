/*
 * Shows one card in detail and lets the player upgrade it or put it into the deck. onMediate
 * builds the content and connects the buttons once; onOpen then reads the window's data, copies
 * the card, and fills the picture, properties, texts and actions. fillActions stores the price and
 * the upgrade flag that onUpgrade reads later, so it must run before a click is handled. Both
 * click handlers close the window before they hand the work on.
 */
#include "game/view/windows/info/InfoWindow.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/records/CardRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"
#include "game/view/touch/TouchController.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/info/InfoData.h"

namespace game::view {

void InfoWindowView::describe(Describe<InfoWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

constexpr double PRICE_GAP = 5;

}

void InfoWindowView::setContent(const Elements& layout) {
    // The base gets the layout first, because the two lines below look their buttons up through
    // ui().
    WindowView::setContent(layout);
    upgradeTouchController_ = TouchController::attach(upgradeButton(), true);
    useTouchController_ = TouchController::attach(ui()["buttonsBox/use"], true);
}

void InfoWindowView::setExperience(int experience) const {
    // A negative amount hides the block just as 0 does. The text is written in either case.
    ui().show("experience", experience > 0);
    ui().setText("experience/value", experience);
}

void InfoWindowView::setPrice(int price) const {
    const Elements row = ui().at("buttonsBox/upgrade/price");
    row.setText("value", price);
    // The layout is done after the text is set, since the number's width decides where the parts
    // of the row go.
    HorizontalLayoutSupport(PRICE_GAP, AlignLayout::CENTER, AlignLayout::NONE).validate(row.box({}));
}

void InfoWindowView::setAvailableUpgradePrice(bool available) const {
    ui().text("buttonsBox/upgrade/price/value")
        .setColor(available ? Elements::AFFORDABLE_COLOR : Elements::UNAFFORDABLE_COLOR);
}

void InfoWindowView::setVisibleUpgrade(bool visible) const {
    ui().show("buttonsBox/upgrade", visible);
}

void InfoWindowView::setAvailableUse(bool available) const {
    ui().show("buttonsBox/use", available);
}

void InfoWindowMediator::describe(Describe<InfoWindowMediator>& type) {
    using Self = InfoWindowMediator;
    type.base<WindowMediator>()
        .inject("cards", &Self::cards_)
        .inject("records", &Self::records_)
        .inject("upgrades", &Self::upgrades_)
        .inject("decks", &Self::decks_)
        .inject("purse", &Self::purse_)
        .inject("validator", &Self::validator_)
        .inject("notifications", &Self::notifications_)
        .inject("viewContext", &Self::viewContext_)
        .inject("textures", &Self::textures_);
}

Ref<InfoData> InfoWindowMediator::infoData() const {
    return data<InfoData>();
}

void InfoWindowMediator::onMediate() {
    createBackground(LayoutEmbeds::WINDOW_BACKGROUND);
    deck_ = viewContext_->load<DeckMediator>();
    createContent(LayoutEmbeds::WINDOW_CARD_INFO);
    setCloseButton(ui()["close"]);
    picture_ = kit_->create<InfoCard>(ui().at("card"));
    // The formatters and slots are built from the content created above, so this can't move ahead
    // of createContent.
    properties_ = InfoProperties(*textures_, kit_->localization(), ui().at("layout"), *upgrades_);

    InfoWindowView& window = infoView();
    window.upgradeTouchController().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                                     {this, &InfoWindowMediator::onUpgrade});
    window.useTouchController().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                                 {this, &InfoWindowMediator::onUse});
    kit_->toolTips().bind(window.priceButton());
    kit_->toolTips().bind(window.upgradeButton());
    kit_->toolTips().bind(window.experienceView(), Texts::EXP, {}, false, false);
}

void InfoWindowMediator::onOpen() {
    const Ref<InfoData> shown = infoData();
    // Missing data and an unknown id both end up as a null record, so one check closes the window
    // before anything is written.
    const Ref<CardRecord> record = shown ? records_->getById(shown->id) : nullptr;
    if (!record) return close();

    // The level is overwritten on the window's own Card object, so the player's card keeps its
    // level. The copy has to come first, or it would replace the level set on the next line.
    card_->copyFrom(*cards_->getCard(record->id));
    // Level 0 is shown as 1; any other level is taken as given.
    card_->level = shown->level == 0 ? 1 : shown->level;
    infoView().setUpgradeTitle(Texts::UPGRADE);
    infoView().setUseTitle(Texts::USE);
    picture_->update(record->id, ShopItemType::CARD, shown->upgradeAvailable);
    properties_.update(*card_, *record, *upgrades_, shown->upgradeAvailable);
    fillTexts(*record, card_->level);
    fillActions(*record, card_->level, shown->upgradeAvailable);
}

// The level passed in is the one already raised from 0 in onOpen, so the title agrees with the
// property rows.
void InfoWindowMediator::fillTexts(const CardRecord& record, int level) const {
    InfoWindowView& window = infoView();
    window.setTitle(formatString("{0}, {1}: {2}", localize(record.name), localize(Texts::LVL_S), level));
    window.setRarityTitle(Texts::CARD_TYPE);
    window.setRarityValue(CardType::getLocalizationKey(record.cardType));
    window.setRarityColor(CardType::getColor(record.cardType));
    window.setTypeTitle(Texts::TYPE);
    window.setTypeValue(ActorType::getLocalizationKey(record.actorType));
    window.setDescription(record.description);
}

// `offered` is the window's upgradeAvailable flag. Without it the experience block and both
// buttons are hidden, but the price is still worked out.
void InfoWindowMediator::fillActions(const CardRecord& record, int level, bool offered) {
    availableUpgrade_ = cards_->availableToUpgrade(record.id);
    const bool opened = cards_->isOpened(record.id);

    InfoWindowView& window = infoView();
    // An amount of 0 makes setExperience hide the block, so the reward shows only when the upgrade
    // can be made now.
    window.setExperience(offered && availableUpgrade_ ? upgrades_->getExperience(record.cardType, nextLevel(level))
                                                      : 0);
    window.setUpgradeGiveText(Texts::UPGRADE_EXP);
    window.setAvailableUpgrade(availableUpgrade_);
    window.setVisibleUpgrade(opened && offered);
    // When the next level lies beyond the record's highest, the upgrade table is not asked for
    // gold and the price is 0.
    const bool hasNext = record.getMaxLevel() >= nextLevel(level);
    price_ = hasNext ? upgrades_->getGold(record.cardType, nextLevel(level)) : 0;
    window.setPrice(price_);
    // Without a next level the price keeps the colour it had.
    if (hasNext) window.setAvailableUpgradePrice(purse_->golds() >= price_);
    // The use button needs all three: the card is opened, the window offers actions, and the
    // current deck does not hold the card yet.
    window.setAvailableUse(!decks_->inCurrentDeck(record.id) && opened && offered);
}

void InfoWindowMediator::onUpgrade() {
    // The grey button still takes touches, so a click without enough cards arrives here and gets a
    // message while the window stays open.
    if (!availableUpgrade_) return notifications_->error(Texts::ENOUGH_CARDS);
    // Both values are copied before the window closes, and the callback holds its own copy of the
    // id, so neither depends on the window's data afterwards.
    const int cardId = infoData()->id, price = price_;
    dispatchEventWith(Event::TRIGGERED);
    close();
    // The card is upgraded from the callback handed to the validator, not directly from this
    // handler.
    validator_->validate(ItemType::GOLD, price, {this, [this, cardId] { cards_->upgradeCard(cardId); }});
}

void InfoWindowMediator::onUse() {
    // The id is read while the window is still open, then passed to the deck after closing.
    const int cardId = infoData()->id;
    close();
    deck_->spaw(cardId);
}

}
