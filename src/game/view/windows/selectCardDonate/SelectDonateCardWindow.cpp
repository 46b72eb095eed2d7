#include "game/view/windows/selectCardDonate/SelectDonateCardWindow.h"

#include "game/managers/arenas/ArenaManager.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chat/ChatManager.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "stage/controls/ScrollPane.h"

namespace game::view {

namespace {

constexpr double TILE_SCALE = 0.94;
/// A tile's cost hangs over its top edge.
constexpr double LIST_PADDING = 30;

}

void SelectDonateCardWindowMediator::describe(Describe<SelectDonateCardWindowMediator>& type) {
    using Self = SelectDonateCardWindowMediator;
    type.base<WindowMediator>()
        .inject("cardRecords", &Self::cardRecords_)
        .inject("upgrades", &Self::upgrades_)
        .inject("cards", &Self::cards_)
        .inject("arena", &Self::arena_)
        .inject("arenaRecords", &Self::arenaRecords_)
        .inject("chat", &Self::chat_);
}

void SelectDonateCardWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_SELECT_CARD);
    ui().bind("title", Texts::CHAT_DONATE_UP);
    ScrollPane& list = ui().get<ScrollPane>("scrollContainer");
    list.layout()->setPaddingTop(LIST_PADDING);
    list.layout()->setPaddingBottom(LIST_PADDING);
    tiles_ = {list, [this] { return makeTile(); }};
}

void SelectDonateCardWindowMediator::onOpen() {
    showCards();
    showLimits();
}

Ref<CardView> SelectDonateCardWindowMediator::makeTile() {
    const auto tile = make<CardView>(createByLayout(LayoutEmbeds::CARD));
    tile->view().setScale(TILE_SCALE);
    tile->addEventListener(Event::TRIGGERED, {this, &SelectDonateCardWindowMediator::onTile});
    return tile;
}

void SelectDonateCardWindowMediator::showCards() {
    const RecordList<Card> requestable = cards_->opened().where([this](const Card& card) {
        const int rarity = cardRecords_->getById(card.id)->cardType;
        return rarity == CardType::COMMON || rarity == CardType::RARE;
    });
    tiles_.fill(requestable, [this](CardView& tile, const Ref<Card>& card) {
        const Ref<CardRecord> record = cardRecords_->getById(card->id);
        tile.setCard(*record);
        tile.setLevel(card->level, card->count, upgrades_->getCardCount(record->cardType, nextLevel(card->level)));
    });
}

void SelectDonateCardWindowMediator::showLimits() const {
    const Ref<ArenaRecord> arena = arenaRecords_->getByLevel(arena_->level());
    ui().show("arenaText", bool(arena));
    ui().show("cardsValue", bool(arena));
    if (!arena) return;
    ui().setText("arenaText", formatString("{0} {1} {2}:", localize(Texts::CHAT_DONATE_TEXT1), localize(Texts::ARENA),
                                           arena->level));
    ui().bind("cardsValue", Texts::CHAT_DONATE_TEXT2,
              {arena->maxNormalCardsCountRequest, arena->maxRareCardsCountRequest});
}

void SelectDonateCardWindowMediator::onTile(Event& event) {
    chat_->requestCards(event.data().as<CardView>()->id());
    close();
}

}
