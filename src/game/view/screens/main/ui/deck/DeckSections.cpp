#include "game/view/screens/main/ui/deck/DeckSections.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/records/CardRecord.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/screens/main/ui/deck/DeckCardSelection.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/deck/DeckSwap.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/info/InfoData.h"

namespace game::view {

namespace {

constexpr double CARD_WIDTH = 280, CARD_HEIGHT = 433, CLOSED_CARD_HEIGHT = 387, CARD_GAP = 6, LEGEND_GAP = 22;
constexpr int DECK_SLOTS = 8;
constexpr uint32_t GREEN_GLOW = 0x00D200, ORANGE_GLOW = 0xFF8C00;

}

void DeckCategory::describe(Describe<DeckCategory>& type) {
    type.base<EventDispatcher, modules::IInitialize>()
        .inject("kit", &DeckCategory::kit_)
        .inject("cardManager", &DeckCategory::cardManager_)
        .inject("records", &DeckCategory::records_)
        .inject("notifications", &DeckCategory::notifications_)
        .inject("windows", &DeckCategory::windows_)
        .inject("arenas", &DeckCategory::arenas_);
}

DeckCategory::DeckCategory(Elements content, DeckMediator& page) : page_(page), content_(std::move(content)) {}

Ref<CardView> DeckCategory::createCard(bool toDeck) const {
    const auto tile = make<CardView>(kit_->build(LayoutEmbeds::CARD), toDeck);
    const auto glow = [this](DisplayObject& button, uint32_t color) {
        kit_->toolTips().bind(button, {}, {}, false, true, color);
    };
    glow(tile->selectedView().infoButton(), GREEN_GLOW);
    glow(tile->selectedView().upgradeButton(), GREEN_GLOW);
    glow(tile->selectedView().useButton(), ORANGE_GLOW);
    return tile;
}

template <class Tile>
double DeckCategory::flow(const RowList<Tile>& tiles, double cardHeight) const {
    Container::Children views;
    for (const Ref<Tile>& tile : tiles)
        views.push_back(&tile->view());
    FlowLayoutSupport layout(CARD_WIDTH, cardHeight, CARD_GAP);
    layout.validate(views, grid().contentWidth(), NaN);
    return layout.lastCalculatedHeight();
}

void DeckCategory::setGridHeight(double height) {
    grid().setContentHeight(height);
    content_.box({}).setContentHeight(grid().y() + height);
    dispatchEventWith(Event::CHANGE);
}

void DeckCategory::openInfo(int cardId, bool withActions) const {
    windows_->open(WindowId::INFO, make<InfoData>(cardId, cardManager_->getCard(cardId)->level, withActions));
}

bool DeckCategory::isOutOfReach(const CardRecord& card) const {
    return cardManager_->getCard(card.id)->count <= 0 && arenas_->level() < card.requirementArenaLevel;
}

void DeckOwnedCategory::describe(Describe<DeckOwnedCategory>& type) {
    type.base<DeckCategory>()
        .inject("decks", &DeckOwnedCategory::decks_)
        .inject("upgrades", &DeckOwnedCategory::upgrades_)
        .inject("purse", &DeckOwnedCategory::purse_);
}

DeckOwnedCategory::DeckOwnedCategory(Elements content, DeckMediator& page, bool inDeck)
    : DeckCategory(std::move(content), page), cards_(grid(), [this, inDeck] { return createWiredCard(inDeck); }) {}

Ref<CardView> DeckOwnedCategory::createWiredCard(bool inDeck) {
    const Ref<CardView> made = createCard(inDeck);
    CardView& tile = *made;
    tile.addEventListener(Event::TRIGGERED, {this, [this, &tile] { onTap(tile); }});
    tile.addEventListener(Event::OPEN, {this, [this, &tile] { openInfo(tile.id(), true); }});
    tile.addEventListener(Event::SELECT, {this, [this, &tile] { dispatchEventWith(Event::SELECT, false, &tile); }});
    return made;
}

double DeckOwnedCategory::showCards(const std::vector<int>& ids) {
    size_t count = 0;
    for (const int id : ids) {
        const Ref<CardRecord> record = id == Deck::EMPTY_SLOT ? nullptr : records_->getById(id);
        if (!record) continue;
        CardView& tile = cards_.obtain(count);
        tile.setIndex(int(count++));
        fill(tile, *record);
    }
    cards_.truncate(count);
    return flow(cards_, CARD_HEIGHT);
}

void DeckOwnedCategory::fill(CardView& tile, const CardRecord& record) const {
    const Ref<Card> card = cardManager_->getCard(record.id);
    const int next = nextLevel(card->level);
    tile.setDefault();
    tile.setCard(record);
    tile.setLevel(card->level, card->count, upgrades_->getCardCount(record.cardType, next), purse_->golds(),
                  upgrades_->getGold(record.cardType, next));
}

bool DeckOwnedCategory::toggle(CardView& tile) const {
    if (page_->swap().selected()) return false;
    page_->selection().select(tile);
    grid().setChildIndex(tile.view(), grid().numChildren());
    return true;
}

void DeckOwnedCategory::followGold() {
    const auto recolourPrices = [this] {
        for (const Ref<CardView>& tile : cards_)
            tile->updateRequiredItems(purse_->golds(), tile->requirementGolds());
    };
    purse_->addEventListener(ItemManagerEvent::CHANGE, {this, recolourPrices});
}

void DeckHeader::describe(Describe<DeckHeader>& type) {
    type.base<DeckOwnedCategory>();
}

void DeckHeader::initialize() {
    cardManager_->addEventListener(Event::CHANGE, {this, &DeckHeader::updateItems});
    kit_->localization().addEventListener(LocalizationEvent::CHANGE, {this, &DeckHeader::updateItems});
    decks_->addEventListener(Event::CHANGE, {this, [this] { showDeck(true); }});
    decks_->addEventListener(Event::SELECT, {this, [this] { showDeck(false); }});
    page_->deckView().addEventListener(Event::TRIGGERED, {this, &DeckHeader::onDeckButton});
    followGold();

    content().bind("header/title", Texts::BATTLE_DECK);
    createPlaceholders();
    showDeck(true);
}

void DeckHeader::createPlaceholders() {
    SpriteBox& slots = content().box("layoutBack");
    for (int slot = 0; slot < DECK_SLOTS; ++slot) {
        const Ref<CardView> placeholder = createCard(true);
        placeholder->setEmptyMode(true);
        slots.insert(&placeholder->view());
    }
    FlowLayoutSupport(CARD_WIDTH, CARD_HEIGHT, CARD_GAP).validate(slots);
}

void DeckHeader::updateItems() {
    showCards(decks_->current());
    page_->deckView().selectDeck(decks_->index());
    content().setText("costContainer/averageCost",
                      kit_->localize(Texts::AVERAGE) + " " + decks_->formatedAverageCost());
    content().get<LayoutPanel>("costContainer").invalidate();
    dispatchEventWith(Event::CHANGE);
}

void DeckHeader::showDeck(bool fadeIn) {
    page_->selection().unselect();
    updateItems();
    if (!fadeIn) return;
    for (const Ref<CardView>& tile : cards())
        tile->animate();
}

void DeckHeader::onDeckButton(stage::Event& event) {
    decks_->setIndex(event.data().toInt());
    kit_->play(Sounds::SOUND_SWIPE_CARD);
}

void DeckHeader::onTap(CardView& tile) {
    if (toggle(tile)) kit_->play(Sounds::SOUND_SELECT_CARD);
}

void DeckOpened::describe(Describe<DeckOpened>& type) {
    type.base<DeckOwnedCategory>();
}

void DeckOpened::initialize() {
    content().bind("header/title", Texts::CARD_COLLECTION);
    content().bind("header/finded", Texts::FIND);
    bindLegend();

    kit_->localization().addEventListener(LocalizationEvent::CHANGE, {this, &DeckOpened::onLanguageChange});
    cardManager_->addEventListener(Event::CHANGE, {this, &DeckOpened::updateItems});
    decks_->addEventListener(Event::CHANGE, {this, &DeckOpened::updateItems});
    decks_->addEventListener(Event::SELECT, {this, &DeckOpened::updateItems});
    followGold();
    onLanguageChange();
}

void DeckOpened::bindLegend() const {
    const Elements legend = content().at("header/cardType");
    legend.bindAs("cardType", Texts::CARD_TYPE, [](const std::string& text) { return text + ":"; });
    for (int rarity = CardType::COMMON; const Elements::Path name : {"common", "rare", "epic", "legendary"}) {
        legend.bind(name, CardType::getLocalizationKey(rarity)).setColor(CardType::getColor(rarity));
        ++rarity;
    }
}

void DeckOpened::onLanguageChange() {
    updateItems();
    HorizontalLayoutSupport(LEGEND_GAP, AlignLayout::CENTER, AlignLayout::NONE)
        .validate(content().box("header/cardType"));
}

void DeckOpened::updateItems() {
    std::vector<int> ids;
    for (const Ref<Card>& card : decks_->opened())
        ids.push_back(card->id);
    const int found = cardManager_->openedCount();
    content().setText("header/value", formatString("{0}/{1}", found, found + cardManager_->closedCount()));
    setGridHeight(showCards(ids) + CONTAINER_HEIGHT_OFFSET);
}

CardView* DeckOpened::getById(int id) const {
    for (const Ref<CardView>& tile : cards())
        if (tile->id() == id) return tile.get();
    return nullptr;
}

void DeckOpened::onTap(CardView& tile) {
    const Ref<CardRecord> record = records_->getById(tile.id());
    if (record && isOutOfReach(*record))
        notifications_->error(Texts::DECK_CLOSED_TITLE);
    else
        toggle(tile);
    kit_->play(Sounds::SOUND_SELECT_CARD);
}

void DeckClosed::describe(Describe<DeckClosed>& type) {
    type.base<DeckCategory>();
}

void DeckClosed::initialize() {
    cards_ = {grid(), [this] { return createClosedCard(); }};
    content().bind("header/title", Texts::CAN_FIND);
    kit_->localization().addEventListener(LocalizationEvent::CHANGE, {this, &DeckClosed::updateItems});
    cardManager_->addEventListener(Event::CHANGE, {this, &DeckClosed::updateItems});
    updateItems();
}

Ref<CardClosedView> DeckClosed::createClosedCard() {
    const auto tile = make<CardClosedView>(kit_->build(LayoutEmbeds::CARD_CLOSED));
    tile->addEventListener(Event::TRIGGERED, {this, &DeckClosed::onTap});
    return tile;
}

void DeckClosed::updateItems() {
    cards_.fill(cardManager_->closed(), [this](CardClosedView& tile, const Ref<Card>& card) {
        const Ref<CardRecord> record = records_->getById(card->id);
        tile.setCard(*record, record->lock && card->count <= 0);
    });
    setGridHeight(flow(cards_, CLOSED_CARD_HEIGHT) + CONTAINER_HEIGHT_OFFSET);
}

void DeckClosed::onTap(Event& event) {
    const Ref<CardRecord> record = records_->getById(event.data().as<CardClosedView>()->id());
    if (!record) return;
    if (!isOutOfReach(*record)) return openInfo(record->id, false);
    notifications_->error(formatString("{0} \"{1}: {2}\"", kit_->localize(Texts::DECK_CLOSED_TITLE),
                                       kit_->localize(Texts::ARENA), record->requirementArenaLevel));
    kit_->play(Sounds::SOUND_SELECT_CARD);
}

}
