/*
 * Implements the three sections of the deck page: the battle deck with its empty slots, the
 * collection of found cards and the cards still to be found. A section listens to the managers,
 * and on a change of cards it refills its reused tiles from cards and records, lays out its grid
 * and dispatches a change, from which the page restacks the sections. The deck and the collection
 * share tile wiring, filling and selection, while the cards still to be found use a simpler tile.
 * Injected managers are used from initialize on, not in the constructors.
 */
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

constexpr double LEGEND_GAP = 3;
/// Parts the legend's title from the rarities.
constexpr const char* LEGEND_BLANK = " ";
/// Where the collection's and the not-found cards' grids begin across their sections.
constexpr double GRID_X = 203;
constexpr int DECK_SLOTS = 8;
constexpr uint32_t WHITE_GLOW = 0xFFFFFF, GREEN_GLOW = 0x00D200, ORANGE_GLOW = 0xFF8C00;

}

void DeckCategory::describe(Describe<DeckCategory>& type) {
    type.base<EventDispatcher, modules::IInitialize>()
        .inject("kit", &DeckCategory::kit_)
        .inject("cardManager", &DeckCategory::cardManager_)
        .inject("records", &DeckCategory::records_)
        .inject("notifications", &DeckCategory::notifications_)
        .inject("windows", &DeckCategory::windows_);
}

DeckCategory::DeckCategory(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection,
                           DeckSwap& swap, double cardHeight)
    : page_(page), view_(view), selection_(selection), swap_(swap), content_(std::move(content)),
      flow_(CARD_WIDTH, cardHeight, CARD_GAP) {}

Elements DeckCategory::createByLayout(const LayoutReference& layout) const {
    return page_->createByLayout(layout);
}

std::string DeckCategory::localize(std::string_view key) const {
    return kit_->localize(key);
}

Ref<Texture> DeckCategory::getTexture(std::string_view name) const {
    return kit_->texture(name);
}

Ref<CardView> DeckCategory::createCard(bool toDeck) const {
    const auto tile = make<CardView>(createByLayout(LayoutEmbeds::CARD), kit_->juggler(), kit_->localization(), toDeck);
    const auto glow = [this](DisplayObject& button, uint32_t color) {
        kit_->toolTips().bind(button, {}, {}, false, true, color);
    };
    glow(tile->contentView(), WHITE_GLOW);
    glow(tile->selectedView().infoButton(), GREEN_GLOW);
    glow(tile->selectedView().upgradeButton(), GREEN_GLOW);
    glow(tile->selectedView().useButton(), ORANGE_GLOW);
    return tile;
}

Ref<CardClosedView> DeckCategory::createClosedCard() const {
    const auto tile = make<CardClosedView>(createByLayout(LayoutEmbeds::CARD_CLOSED));
    kit_->toolTips().bind(tile->content());
    return tile;
}

// The steps build on each other: the flow gives the grid's height, the stack then needs that
// height to place the section's parts, and the change event comes last because the page stacks the
// sections by their finished heights.
void DeckCategory::layoutContent(bool unknowHeight, bool validateContent, double heightOffset) {
    SpriteBox& grid = container();
    flow_.validate(flowed(), grid.contentWidth(), grid.contentHeight());
    if (unknowHeight) grid.setContentHeight(flow_.lastCalculatedHeight() + heightOffset);
    if (validateContent) {
        SpriteBox& section = content_.box({});
        stack_.validate(section.children(), NaN, NaN);
        section.setContentHeight(stack_.lastCalculatedHeight());
    }
    dispatchEventWith(Event::CHANGE);
}

void DeckCategory::openInfo(int cardId, bool withActions) const {
    windows_->open(WindowId::INFO, make<InfoData>(cardId, cardManager_->getCard(cardId)->level, withActions));
}

// Both conditions must hold, so a card already held is never out of reach. With a requirement of
// 5, arena 4 and no copies give true; one copy, or arena 5, gives false.
bool DeckCategory::isOutOfReach(const CardRecord& card) const {
    return cardManager_->getCard(card.id)->count <= 0 && page_->arenaManager().level() < card.requirementArenaLevel;
}

void DeckOwnedCategory::describe(Describe<DeckOwnedCategory>& type) {
    type.base<DeckCategory>()
        .inject("decks", &DeckOwnedCategory::decks_)
        .inject("upgrades", &DeckOwnedCategory::upgrades_)
        .inject("purse", &DeckOwnedCategory::purse_);
}

// The deck's spare tiles wait hidden in its grid; the collection's leave it.
DeckOwnedCategory::DeckOwnedCategory(Elements content, DeckMediator& page, DeckView& view, DeckCardSelection& selection,
                                     DeckSwap& swap, bool inDeck)
    : DeckCategory(std::move(content), page, view, selection, swap),
      cards_(
          container(), [this, inDeck] { return createWiredCard(inDeck); },
          inDeck ? RowList<CardView>::Spares::HIDE : RowList<CardView>::Spares::CUT),
      inDeck_(inDeck) {}

// Tiles are reused for other cards, so the handlers ask the tile for its id when tapped instead of
// keeping one. They capture a plain reference, as a Ref held by the tile's own listener would keep
// the tile alive for good.
Ref<CardView> DeckOwnedCategory::createWiredCard(bool inDeck) {
    const Ref<CardView> made = createCard(inDeck);
    CardView& tile = *made;
    tile.addEventListener(Event::TRIGGERED, {this, [this, &tile] { onTap(tile); }});
    tile.addEventListener(Event::OPEN, {this, [this, &tile] { openInfo(tile.id(), true); }});
    // Only collection tiles pass the use request on; the page answers it by starting a swap.
    if (!inDeck)
        tile.addEventListener(Event::SELECT, {this, [this, &tile] { dispatchEventWith(Event::SELECT, false, &tile); }});
    return made;
}

// The collection takes all its tiles out first, so that they go back in the cards' order; the deck keeps its tiles
// in the grid, spare ones hidden. A tile keeps its place in the drawing order, so that a selected one stays on top with
// its menu.
void DeckOwnedCategory::showCards(const std::vector<int>& ids, bool fadeIn) {
    SpriteBox& grid = container();
    if (!inDeck_)
        for (const Ref<CardView>& tile : cards_)
            grid.cut(&tile->view());
    size_t count = 0;
    for (const int id : ids) {
        // Empty slots and ids without a record are skipped and the rest close up: ids 12, empty,
        // 30 fill tiles 0 and 1.
        const Ref<CardRecord> record = id == Deck::EMPTY_SLOT ? nullptr : records_->getById(id);
        if (!record) continue;
        const size_t index = count++;
        CardView& tile = cards_.obtain(index);
        if (tile.view().parent() != &grid) grid.insert(&tile.view());
        // Set before fill, because a fade takes its delay from the index.
        tile.setIndex(int(index));
        tile.setEmptyMode(false);
        fill(tile, *record, fadeIn);
    }
    cards_.truncate(count);
}

// Uses the list's order, not the grid's child order, since toggle moves a tapped tile to the end
// of the children; laying out by children would move that tile on the page.
Container::Children DeckOwnedCategory::flowed() const {
    Container::Children tiles;
    for (const Ref<CardView>& tile : cards_)
        tiles.push_back(&tile->view());
    return tiles;
}

// setDefault comes first, as it hides cost and level and resets the rarity. The rarity precedes
// the level, whose bar reads it. The copies needed and the price are those of the next level, not
// of the current one.
void DeckOwnedCategory::fill(CardView& tile, const CardRecord& record, bool fadeIn) const {
    const Ref<Card> card = cardManager_->getCard(record.id);
    const int next = nextLevel(card->level);
    tile.setDefault();
    tile.setId(record.id);
    tile.setCardType(record.cardType);
    tile.setCost(record.deployCost);
    tile.setLevel(card->level, card->count, upgrades_->getCardCount(record.cardType, next), purse_->golds(),
                  upgrades_->getGold(record.cardType, next));
    tile.setIcon(kit_->texture(record.icon));
    if (fadeIn) tile.animate();
}

bool DeckOwnedCategory::toggle(CardView& tile) const {
    // While a swap has a card chosen, no menu opens; the result tells the caller whether the tap
    // was taken.
    if (swap().selected()) return false;
    selection().select(tile);
    container().setChildIndex(tile.view(), container().numChildren());
    return true;
}

// A change in gold updates just the price in each menu, from the price the tile stored in
// setLevel, without refilling tiles or disturbing the selection.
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

// Changes to cards or language refill the tiles and keep the selection, while the deck manager's
// own events go through showDeck, which drops it. Of those two, change fades the tiles in and
// select does not.
void DeckHeader::initialize() {
    cardManager_->addEventListener(Event::CHANGE, {this, [this] { updateItems(); }});
    kit_->localization().addEventListener(LocalizationEvent::CHANGE, {this, [this] { updateItems(); }});
    decks_->addEventListener(Event::CHANGE, {this, [this] { showDeck(true); }});
    decks_->addEventListener(Event::SELECT, {this, [this] { showDeck(false); }});
    view().addEventListener(Event::TRIGGERED, {this, &DeckHeader::onDeckButton});
    followGold();

    content().bind("header/title", Texts::BATTLE_DECK);
    updateItems(true);
    bindAverage();
}

// Eight empty slots under the deck's tiles, made once.
void DeckHeader::createPlaceholders() {
    SpriteBox& slots = content().box("layoutBack");
    while (slots.numChildren() < DECK_SLOTS) {
        const Ref<CardView> placeholder = createCard(true);
        placeholder->setEmptyMode(true);
        placeholder->setIndex(slots.numChildren());
        slots.insert(&placeholder->view());
    }
}

void DeckHeader::updateItems(bool fadeIn) {
    showCards(decks_->current(), fadeIn);
    createPlaceholders();
    view().selectDeck(decks_->index());
    layoutContent(false);
    // Tiles close up from the front, so with 6 cards the last two of the eight outlines remain
    // uncovered.
    FlowLayoutSupport(CARD_WIDTH, CARD_HEIGHT, CARD_GAP).validate(content().box("layoutBack"));
}

// Made anew at each deck change, so that the text follows both the deck and the language.
void DeckHeader::bindAverage() {
    const auto withAverage = [this](const std::string& text) { return text + " " + decks_->formatedAverageCost(); };
    // The label's width changes with its text, so the panel around it is laid out again at once.
    const auto relayOut = [this](Object&, const std::string&, std::string_view) {
        auto& costs = content().get<LayoutPanel>("costContainer");
        costs.invalidate();
        costs.validate();
    };
    kit_->localization().bind(content().text("costContainer/averageCost"), Texts::AVERAGE, {}, withAverage, {},
                              relayOut);
}

void DeckHeader::showDeck(bool fadeIn) {
    // Runs before the refill, as the tile that was selected may be given another card.
    selection().unselect();
    updateItems(fadeIn);
    bindAverage();
}

void DeckHeader::onDeckButton(stage::Event& event) {
    decks_->setIndex(event.data().toInt());
    kit_->play(Sounds::SOUND_SWIPE_CARD);
}

void DeckHeader::onTap(CardView& tile) {
    // The sound is skipped when toggle refuses the tap during a swap.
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
    updateItems();
    onLanguageChange();
}

void DeckOpened::bindLegend() const {
    const Elements legend = content().at("header/cardType");
    legend.bindAs("cardType", Texts::CARD_TYPE, [](const std::string& text) { return text + LEGEND_BLANK; });
    // The names are paired with rarities by counting up from COMMON, so the four constants must be
    // consecutive and in this order.
    for (int rarity = CardType::COMMON; const Elements::Path name : {"common", "rare", "epic", "legendary"}) {
        legend.bind(name, CardType::getLocalizationKey(rarity)).setColor(CardType::getColor(rarity));
        ++rarity;
    }
}

void DeckOpened::onLanguageChange() {
    updateItems();
    HorizontalLayoutSupport(LEGEND_GAP, AlignLayout::LEFT, AlignLayout::NONE)
        .validate(content().box("header/cardType"));
}

void DeckOpened::updateItems() {
    std::vector<int> ids;
    for (const Ref<Card>& card : decks_->opened())
        ids.push_back(card->id);
    const int found = cardManager_->openedCount();
    showCards(ids);
    // The second number is found plus not found: 30 and 12 show as 30/42. Both come from the card
    // manager, not from the number of tiles.
    content().setText("header/value", formatString("{0}/{1}", found, found + cardManager_->closedCount()));
    layoutContent(true, true, CONTAINER_HEIGHT_OFFSET);
    // Set after the layout, so that the stacking cannot leave the grid at another x.
    container().setX(GRID_X);
}

CardView* DeckOpened::getById(int id) const {
    for (const Ref<CardView>& tile : cards())
        if (tile->id() == id) return tile.get();
    return nullptr;
}

// A card out of reach brings up the notice and leaves the selection as it is. Here the sound plays
// in either case, also when toggle refuses.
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
    cards_ = {container(), [this] {
                  const Ref<CardClosedView> tile = createClosedCard();
                  tile->addEventListener(Event::TRIGGERED, {this, &DeckClosed::onTap});
                  return tile;
              }};
    content().bind("header/title", Texts::CAN_FIND);
    kit_->localization().addEventListener(LocalizationEvent::CHANGE, {this, &DeckClosed::updateItems});
    updateItems();
    cardManager_->addEventListener(Event::CHANGE, {this, &DeckClosed::updateItems});
}

// Titles are localized here rather than bound, which is why a language change refills the whole
// grid.
void DeckClosed::updateItems() {
    cards_.fill(cardManager_->closed(), [this](CardClosedView& tile, const Ref<Card>& card) {
        const Ref<CardRecord> record = records_->getById(card->id);
        tile.setId(record->id);
        tile.setCardType(record->cardType);
        tile.setTitle(localize(record->name));
        tile.setIcon(kit_->texture(record->icon));
        // The lock disappears once a copy is held: a locked record with 0 copies shows it, with 1
        // copy it does not.
        tile.setLock(record->lock && card->count <= 0);
    });
    layoutContent(true, true, CONTAINER_HEIGHT_OFFSET);
    container().setX(GRID_X);
}

void DeckClosed::onTap(Event& event) {
    const Ref<CardRecord> record = records_->getById(event.data().as<CardClosedView>()->id());
    if (!record) return;
    // A card within reach opens its info window without actions and plays no sound here; the rest
    // of the method is for cards out of reach.
    if (!isOutOfReach(*record)) return openInfo(record->id, false);
    notifications_->error(formatString("{0} \"{1}: {2}\"", kit_->localize(Texts::DECK_CLOSED_TITLE),
                                       kit_->localize(Texts::ARENA), record->requirementArenaLevel));
    kit_->play(Sounds::SOUND_SELECT_CARD);
}

}
