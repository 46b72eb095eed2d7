#pragma once

#include "game/records/Record.h"

// What the player owns: currencies, cards, decks and chests. Times are seconds that remain.
namespace game::net {

/// An amount of an `ItemType`, or in a list of cards the copies of a card.
struct ItemCount : Object {
    static void describe(Describe<ItemCount>& type);

    explicit ItemCount(int itemId = 0, int amount = 0) : id(itemId), count(amount) {}

    int id, count;
};

struct UpdateItems : Object {
    static void describe(Describe<UpdateItems>& type);

    int gems = 0, gold = 0;
};

/// Level 0 is a card not yet found; `count` is the copies held towards the next upgrade.
struct Card : Object {
    static void describe(Describe<Card>& type);

    explicit Card(int cardId = 0, int cardLevel = 0, int copies = 0) : id(cardId), level(cardLevel), count(copies) {}

    void copyFrom(const Card& card) {
        id = card.id;
        level = card.level;
        count = card.count;
    }

    int id, level, count;
};

struct Cards : Object {
    static void describe(Describe<Cards>& type);

    RecordList<Card> cards;
};

struct Deck : Object {
    static void describe(Describe<Deck>& type);

    static constexpr int EMPTY_SLOT = 0;

    bool contains(int cardId) const { return std::find(cards.begin(), cards.end(), cardId) != cards.end(); }

    /// Card ids, in slot order.
    std::vector<int> cards;
};

struct Decks : Object {
    static void describe(Describe<Decks>& type);

    RecordList<Deck> decks;
};

/// One chest slot. It is empty when `id` has no chest record.
struct ChestBoxItem : Object {
    static void describe(Describe<ChestBoxItem>& type);

    static constexpr int EMPTY = -1;

    ChestBoxItem& update(int chestId, bool isOpened) {
        id = chestId;
        opened = isOpened;
        return *this;
    }

    int id = 0;
    /// It has finished opening, and waits to be collected.
    bool opened = false;
};

struct Chests : Object {
    static void describe(Describe<Chests>& type);

    /// Until both charges of the free chest, and of the crown chest, are ready.
    int timeForFreeChest = 0, timeForFreeVantorChest = 0;
    int freeVantorChestCrownCount = 0;
    Ref<ChestBoxItem> chestId1, chestId2, chestId3, chestId4;
    int openingPosition = 0, timeForOpeningChest = 0;
};

/// What came out of a chest or an offer. Its gold and gems are only shown: the balances come in their own packet.
struct ChestBox : Object {
    static void describe(Describe<ChestBox>& type);

    /// A chest record's.
    int id = 0;
    RecordList<ItemCount> cards;
    int golds = 0, gems = 0;
};

}
