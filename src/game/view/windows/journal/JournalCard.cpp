/*
 * Draws deck tiles and recycles them through one list for the whole program. A tile is built once
 * with its tap listener, then refilled by `show` for each new card. Each spare carries the factory
 * that made it, and a factory hands out or deletes only spares bearing its own address.
 */
#include "game/view/windows/journal/JournalCard.h"

#include "game/managers/windows/WindowsManager.h"
#include "game/records/CardRecord.h"
#include "game/records/Codes.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/windows/info/InfoData.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

// Common has no entry, so `showRarity` does nothing for it and a common tile stays plain.
constexpr struct {
    int cardType;
    Elements::Path frame, badge;
} RARITIES[] = {
    {CardType::RARE, "rare", "lvlRare"},
    {CardType::EPIC, "epic", "lvlEpic"},
    {CardType::LEGENDARY, "legendary", "lvlLegendary"},
};

/// The waiting tiles of the whole program, each with the factory that made it.
struct SpareTiles {
    struct Spare {
        /// Only compared: names the game that the tile belongs to.
        const JournalCardFactory* maker;
        Ref<JournalCard> tile;
    };

    static SpareTiles& shared() {
        // Never destroyed: a tile may outlive the window and renderer it was drawn with when the process ends.
        static SpareTiles& tiles = *new SpareTiles;
        return tiles;
    }

    std::vector<Spare> idle;
};

}

JournalCard::JournalCard(Elements container) : ListRow(std::move(container)) {
    ui().button({}, {this, [this] { dispatchEventWith(OPEN, false, this); }});
    setDefault();
}

// Hides the parts of every rarity instead of going through `setCardType`, which touches only the
// previous and the new type and so relies on the others being hidden already.
void JournalCard::setDefault() {
    cardType_ = CardType::COMMON;
    for (const auto& rarity : RARITIES)
        showRarity(rarity.cardType, false);
    ui().text("level").setColor(CardType::getColor(CardType::COMMON));
}

// From epic to common, the epic frame and badge go, nothing replaces them, and the level takes the
// common colour.
void JournalCard::setCardType(int cardType) {
    if (cardType == cardType_) return;
    showRarity(cardType_, false);
    cardType_ = cardType;
    showRarity(cardType_, true);
    ui().text("level").setColor(CardType::getColor(cardType_));
}

void JournalCard::showRarity(int cardType, bool visible) const {
    for (const auto& rarity : RARITIES)
        if (rarity.cardType == cardType) {
            ui().show(rarity.frame, visible);
            ui().show(rarity.badge, visible);
        }
}

void JournalCard::show(const CardRecord& card, int cardLevel) {
    id = card.id;
    level = cardLevel;
    setCardType(card.cardType);
    setIcon(card.icon);
    // The number follows the localized word directly: a word "Lvl " and level 7 give "Lvl 7", so
    // any space must come from the text.
    const auto withLevel = [cardLevel](const std::string& word) { return word + std::to_string(cardLevel); };
    ui().bindAs("level", Texts::LVL_SHORT, withLevel);
}

void openOverCurrent(WindowsManager& windows, const WindowId& id, Ref<WindowData> data) {
    windows.open(id, std::move(data), PathWindow{windows.getCurrentId(WindowType::WINDOWS)});
}

void JournalCardFactory::describe(Describe<JournalCardFactory>& type) {
    type.inject("kit", &JournalCardFactory::kit_).inject("windows", &JournalCardFactory::windows_);
}

// The list outlives the factory. A spare left behind would keep a dead address, which a later
// factory could happen to get and match.
JournalCardFactory::~JournalCardFactory() {
    std::erase_if(SpareTiles::shared().idle, [this](const SpareTiles::Spare& spare) { return spare.maker == this; });
}

Ref<JournalCard> JournalCardFactory::fromPool() {
    std::vector<SpareTiles::Spare>& idle = SpareTiles::shared().idle;
    // Searches from the back, where `toPool` adds, and passes over the spares of other factories.
    const auto own = std::find_if(idle.rbegin(), idle.rend(),
                                  [this](const SpareTiles::Spare& spare) { return spare.maker == this; });
    if (own == idle.rend()) return create();
    Ref<JournalCard> tile = std::move(own->tile);
    // A reverse iterator's `base()` points one place past its element, hence the step: for a spare
    // at index 1, `own.base()` is index 2 and `next(own).base()` is index 1.
    idle.erase(std::next(own).base());
    return tile;
}

void JournalCardFactory::toPool(JournalCard& tile) {
    // Nothing checks for duplicates, so a tile must be returned once only; listed twice, it would
    // be handed to two rows.
    SpareTiles::shared().idle.push_back({this, &tile});
}

std::size_t JournalCardFactory::size() {
    return SpareTiles::shared().idle.size();
}

Ref<JournalCard> JournalCardFactory::create() {
    const auto tile = make<JournalCard>(kit_->build(LayoutEmbeds::JOURNAL_CARD));
    kit_->toolTips().bind(tile->view());
    // Every tile does the same on a tap, whichever side it is on now, so the factory listens: it outlives the rows.
    const auto describeCard = [windows = windows_, card = tile.get()] {
        openOverCurrent(*windows, WindowId::INFO, make<InfoData>(card->id, card->level, false));
    };
    tile->addEventListener(JournalCard::OPEN, {this, describeCard});
    return tile;
}

}
