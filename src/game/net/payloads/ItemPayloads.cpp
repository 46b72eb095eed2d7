/*
 * Gives the item payloads their `describe` bodies by naming the fields of each. The lists are kept
 * by hand, so a field added to the header has to be named here too.
 */
#include "game/net/payloads/ItemPayloads.h"

namespace game::net {

DESCRIBE_RECORD(ItemCount, id, count)
DESCRIBE_RECORD(UpdateItems, gems, gold)
DESCRIBE_RECORD(Card, id, level, count)
DESCRIBE_RECORD(Cards, cards)
DESCRIBE_RECORD(Deck, cards)
DESCRIBE_RECORD(Decks, decks)
DESCRIBE_RECORD(ChestBoxItem, id, opened)
DESCRIBE_RECORD(Chests, timeForFreeChest, timeForFreeVantorChest, freeVantorChestCrownCount, chestId1, chestId2,
                chestId3, chestId4, openingPosition, timeForOpeningChest)
DESCRIBE_RECORD(ChestBox, id, cards, golds, gems)

}
