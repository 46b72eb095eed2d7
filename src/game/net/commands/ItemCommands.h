/*
 * Passes decoded packets about items, cards, chests, the shop, offers and purchases to the
 * managers that keep that state. A command names its payload and its collaborators as template
 * arguments of PacketCommand, which injects a weak reference for each collaborator; handle then
 * reaches them through get. A collaborator must therefore be in that list before handle can use
 * it. The commands keep no game state of their own, and the two box commands share addBoxCards, so
 * opened cards are counted the same way in both.
 */
#pragma once

#include "game/application/Environment.h"
#include "game/managers/cards/CardManager.h"
#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/chests/ChestBoxManagerBehaviour.h"
#include "game/managers/chests/TimedChestManagers.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/offers/OfferInfoManager.h"
#include "game/managers/offers/OfferManager.h"
#include "game/managers/purchases/IPurchase.h"
#include "game/managers/purchases/PurchasesTrackedManager.h"
#include "game/managers/shop/ShopManager.h"
#include "game/net/commands/PacketCommand.h"

// The handlers of what the player owns and can buy.
namespace game::net {

struct UpdateItemsCommand : PacketCommand<UpdateItemsCommand, UpdateItems, ItemManager> {
    using PacketCommand::PacketCommand;

    // Both balances travel in one update call, each wrapped as an ItemCount under its own item
    // type.
    void handle(UpdateItems& items) override {
        get<ItemManager>()->update(
            {make<ItemCount>(ItemType::GEM, items.gems), make<ItemCount>(ItemType::GOLD, items.gold)});
    }
};

struct CardsCommand : PacketCommand<CardsCommand, Cards, CardManager> {
    using PacketCommand::PacketCommand;

    void handle(Cards& list) override { get<CardManager>()->update(list.cards); }
};

struct DeckCommand : PacketCommand<DeckCommand, Decks, DeckManager> {
    using PacketCommand::PacketCommand;

    void handle(Decks& decks) override { get<DeckManager>()->update(decks); }
};

struct ChestsCommand : PacketCommand<ChestsCommand, Chests, CrownChestManager, FreeChestManager, ChestBoxManager> {
    using PacketCommand::PacketCommand;

    // One packet feeds three managers: the crown chest gets a crown count and a time, the free
    // chest only a time, and the box manager the opening position with its time and the four chest
    // ids.
    void handle(Chests& data) override {
        get<CrownChestManager>()->update(data.freeVantorChestCrownCount, data.timeForFreeVantorChest);
        get<FreeChestManager>()->update(data.timeForFreeChest);
        get<ChestBoxManager>()->update(data.openingPosition, data.timeForOpeningChest, data.chestId1, data.chestId2,
                                       data.chestId3, data.chestId4);
    }
};

/// The copies of a box's cards are added to those held.
inline void addBoxCards(CardManager& cards, const ChestBox& box) {
    // updateItemCount is given a total, not a difference, so the held count is read first: with 5
    // held and 3 in the box, it receives 8. The sum is made in double, so it can't overflow an int
    // before toInt converts it. Each id in the box has to be one that getCard finds, since its
    // count is read at once.
    for (const Ref<ItemCount>& entry : box.cards)
        cards.updateItemCount(entry->id, toInt(double(cards.getCard(entry->id)->count) + entry->count));
}

struct ChestBoxCommand : PacketCommand<ChestBoxCommand, ChestBox, CardManager, ChestBoxManagerBehaviour> {
    using PacketCommand::PacketCommand;

    void handle(ChestBox& box) override {
        // The cards are added before the box is set, so whatever setBox sets off already finds the
        // new totals.
        addBoxCards(*get<CardManager>(), box);
        get<ChestBoxManagerBehaviour>()->setBox(box);
    }
};

// Carries the same payload type as ChestBoxCommand, but the box comes from an offer, which has to
// be cleared as well.
struct OfferBoxCommand : PacketCommand<OfferBoxCommand, ChestBox, CardManager, OfferManager, ChestBoxManagerBehaviour> {
    using PacketCommand::PacketCommand;

    void handle(ChestBox& box) override {
        addBoxCards(*get<CardManager>(), box);
        // Null stands for no offer. It is set before the box is handed over, so the offer is gone
        // by the time setBox runs.
        get<OfferManager>()->setOffer(nullptr);
        get<ChestBoxManagerBehaviour>()->setBox(box);
    }
};

struct ShopCommand : PacketCommand<ShopCommand, Shop, ShopManager> {
    using PacketCommand::PacketCommand;

    void handle(Shop& shop) override { get<ShopManager>()->update(shop); }
};

struct ShopCardsCommand : PacketCommand<ShopCardsCommand, ShopCards, ShopManager> {
    using PacketCommand::PacketCommand;

    void handle(ShopCards& cards) override { get<ShopManager>()->updateCards(cards); }
};

struct OfferCommand : PacketCommand<OfferCommand, Offer, OfferManager> {
    using PacketCommand::PacketCommand;

    void handle(Offer& offer) override { get<OfferManager>()->setOffer(&offer); }
};

struct OfferInfoCommand : PacketCommand<OfferInfoCommand, OfferInfo, OfferInfoManager> {
    using PacketCommand::PacketCommand;

    void handle(OfferInfo& offer) override { get<OfferInfoManager>()->setOffer(&offer); }
};

struct NotTrackedPurchasesCommand
    : PacketCommand<NotTrackedPurchasesCommand, NotTrackedPurchases, PurchasesTrackedManager> {
    using PacketCommand::PacketCommand;

    void handle(NotTrackedPurchases& list) override {
        // On other platforms the list is dropped and the manager is not touched.
        if (Environment::isMobile()) get<PurchasesTrackedManager>()->updateNotTrackedPurchases(list.purchases);
    }
};

struct PurchasesProcessedCommand : PacketCommand<PurchasesProcessedCommand, PurchasesProcessed, IPurchase> {
    using PacketCommand::PacketCommand;

    void handle(PurchasesProcessed& list) override {
        // The purchase service may be absent, and then the whole list is ignored.
        if (!get<IPurchase>()) return;
        // Each verdict is matched to its purchase by order id, and an empty list makes no calls.
        for (const Ref<Purchase>& verdict : list.purchases)
            get<IPurchase>()->adjustPurchase(verdict->orderId, verdict->purchaseStatus);
    }
};

}
