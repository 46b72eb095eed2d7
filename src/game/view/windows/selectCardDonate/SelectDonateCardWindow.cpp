/*
 * Lets the player pick a card to ask his clan for in the chat. Each opening rebuilds the list from
 * the cards he has opened, then writes the arena's request limits above or beside it as the layout
 * has it. A tile carries its card's id, so a tap needs only the tile from the event to send the
 * request and close the window. The view keeps the tiles in cards_ for as long as they stand in
 * the scroll pane.
 */
#include "game/view/windows/selectCardDonate/SelectDonateCardWindow.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "stage/controls/ScrollPane.h"

namespace game::view {

void SelectDonateCardWindowView::describe(Describe<SelectDonateCardWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

namespace {

/// A tile's cost hangs over its top edge.
constexpr double LIST_PADDING = 30;

}

// The tiles are taken off the stage before their references are dropped, so the pane is not left
// holding the content of tiles that may be gone.
void SelectDonateCardWindowView::clearScroll() {
    for (const Ref<CardView>& card : cards_)
        card->contentView().cutFromParent();
    cards_.clear();
}

void SelectDonateCardWindowView::addCard(const Ref<CardView>& card) {
    // The pane receives only a plain pointer to the content; the reference stored next is what
    // this view holds the tile by.
    ui().get<ScrollPane>("scrollContainer").insert(&card->contentView());
    cards_.push_back(card);
}

void SelectDonateCardWindowView::setArenaText(const std::string& text) const {
    ui().setText("arenaText", text);
}

void SelectDonateCardWindowView::setCardValue(const std::string& text) const {
    ui().setText("cardsValue", text);
}

void SelectDonateCardWindowMediator::describe(Describe<SelectDonateCardWindowMediator>& type) {
    using Self = SelectDonateCardWindowMediator;
    type.base<WindowMediator>()
        .inject("cardRecords", &Self::cardRecords_)
        .inject("upgrades", &Self::upgrades_)
        .inject("purse", &Self::purse_)
        .inject("cards", &Self::cards_)
        .inject("arena", &Self::arena_)
        .inject("arenaRecords", &Self::arenaRecords_)
        .inject("chat", &Self::chat_);
}

void SelectDonateCardWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_SELECT_CARD);
    ScrollPane& list = ui().get<ScrollPane>("scrollContainer");
    // Set once, as the list outlives each opening and only its tiles are replaced.
    list.layout()->setPaddingTop(LIST_PADDING);
    list.layout()->setPaddingBottom(LIST_PADDING);
}

void SelectDonateCardWindowMediator::onOpen() {
    ui().bind("title", Texts::CHAT_DONATE_UP);
    SelectDonateCardWindowView& picker = pickerView();
    // The window can open again with the last tiles still listed, and without this they would
    // appear twice.
    picker.clearScroll();
    for (const Ref<Card>& card : cards_->opened()) {
        const Ref<CardRecord> record = cardRecords_->getById(card->id);
        // Only common and rare cards can be requested, which matches the two limits written by
        // showLimits. A card without a record is skipped, since its type and picture come from
        // there.
        if (!record || (record->cardType != CardType::COMMON && record->cardType != CardType::RARE)) continue;
        const Ref<CardView> tile = makeTile();
        fillTile(*tile, *card, *record);
        tile->contentView().setScale(CARD_SCALE);
        picker.addCard(tile);
    }
    picker.setArenaText(
        formatString("{0} {1} {2}:", localize(Texts::CHAT_DONATE_TEXT1), localize(Texts::ARENA), arena_->level()));
    showLimits();
}

Ref<CardView> SelectDonateCardWindowMediator::makeTile() {
    const auto tile = make<CardView>(createByLayout(LayoutEmbeds::CARD), kit_->juggler(), kit_->localization());
    tile->addEventListener(Event::TRIGGERED, {this, &SelectDonateCardWindowMediator::onTile});
    const Elements content(&tile->contentView(), kit_);
    // A layout without this element keeps its own measurements.
    if (DisplayObject* back = content.find("backgroundCard")) {
        // Measured from what it holds, the card's back included, and not by the size the layout gave it.
        tile->contentView().setContentSize(NaN, NaN);
        back->setIncludeInParentBounds(true);
    }
    toolTip_->bind(tile->contentView());
    return tile;
}

void SelectDonateCardWindowMediator::fillTile(CardView& tile, const Card& card, const CardRecord& record) const {
    // The cards and the gold needed are both asked for this same level, so the tile's progress and
    // price describe one upgrade.
    const int next = nextLevel(card.level);
    // This id is what onTile later sends to the chat.
    tile.setId(record.id);
    tile.setCardType(record.cardType);
    tile.setCost(record.deployCost);
    tile.setIcon(kit_->texture(record.icon));
    tile.setLevel(card.level, card.count, upgrades_->getCardCount(record.cardType, next), purse_->golds(),
                  upgrades_->getGold(record.cardType, next), false);
}

void SelectDonateCardWindowMediator::showLimits() const {
    // Before the player's first rating there is no arena, and so no limits to tell.
    const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(arena_->level());
    // Shown or hidden on every opening, so the field returns once the player has an arena.
    ui().show("cardsValue", bool(arena));
    if (!arena) return;
    pickerView().setCardValue(formatString(localize(Texts::CHAT_DONATE_TEXT2), arena->maxNormalCardsCountRequest,
                                           arena->maxRareCardsCountRequest));
}

void SelectDonateCardWindowMediator::onTile(Event& event) {
    // The local reference keeps the tile alive while the window closes. An event that brings no
    // tile is ignored, and the window stays open.
    const Ref<CardView> tile = event.data().as<CardView>();
    if (!tile) return;
    chat_->requestCards(tile->id());
    close();
}

}
