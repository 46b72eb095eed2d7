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
    void handle(UpdateItems& items) override {
        get<ItemManager>()->update(
            {make<ItemCount>(ItemType::GEM, items.gems), make<ItemCount>(ItemType::GOLD, items.gold)});
    }
};

struct CardsCommand : PacketCommand<CardsCommand, Cards, CardManager> {
    void handle(Cards& list) override { get<CardManager>()->update(list.cards); }
};

struct DeckCommand : PacketCommand<DeckCommand, Decks, DeckManager> {
    void handle(Decks& decks) override { get<DeckManager>()->update(decks); }
};

struct ChestsCommand : PacketCommand<ChestsCommand, Chests, CrownChestManager, FreeChestManager, ChestBoxManager> {
    void handle(Chests& data) override {
        get<CrownChestManager>()->update(data.freeVantorChestCrownCount, data.timeForFreeVantorChest);
        get<FreeChestManager>()->update(data.timeForFreeChest);
        get<ChestBoxManager>()->update(data.openingPosition, data.timeForOpeningChest, data.chestId1, data.chestId2,
                                       data.chestId3, data.chestId4);
    }
};

struct ChestBoxCommand : PacketCommand<ChestBoxCommand, ChestBox, CardManager, ChestBoxManagerBehaviour> {
    void handle(ChestBox& box) override {
        get<CardManager>()->addCopies(box.cards);
        get<ChestBoxManagerBehaviour>()->setBox(box);
    }
};

struct OfferBoxCommand : PacketCommand<OfferBoxCommand, ChestBox, CardManager, OfferManager, ChestBoxManagerBehaviour> {
    void handle(ChestBox& box) override {
        get<CardManager>()->addCopies(box.cards);
        get<OfferManager>()->setOffer(nullptr);
        get<ChestBoxManagerBehaviour>()->setBox(box);
    }
};

struct ShopCommand : PacketCommand<ShopCommand, Shop, ShopManager> {
    void handle(Shop& shop) override { get<ShopManager>()->update(shop); }
};

struct ShopCardsCommand : PacketCommand<ShopCardsCommand, ShopCards, ShopManager> {
    void handle(ShopCards& cards) override { get<ShopManager>()->updateCards(cards); }
};

struct OfferCommand : PacketCommand<OfferCommand, Offer, OfferManager> {
    void handle(Offer& offer) override { get<OfferManager>()->setOffer(&offer); }
};

struct OfferInfoCommand : PacketCommand<OfferInfoCommand, OfferInfo, OfferInfoManager> {
    void handle(OfferInfo& offer) override { get<OfferInfoManager>()->setOffer(&offer); }
};

struct NotTrackedPurchasesCommand
    : PacketCommand<NotTrackedPurchasesCommand, NotTrackedPurchases, PurchasesTrackedManager> {
    void handle(NotTrackedPurchases& list) override {
        if (Environment::isMobile()) get<PurchasesTrackedManager>()->updateNotTrackedPurchases(list.purchases);
    }
};

struct PurchasesProcessedCommand : PacketCommand<PurchasesProcessedCommand, PurchasesProcessed, IPurchase> {
    void handle(PurchasesProcessed& list) override {
        if (!get<IPurchase>()) return;
        for (const Ref<Purchase>& verdict : list.purchases)
            get<IPurchase>()->adjustPurchase(verdict->orderId, verdict->purchaseStatus);
    }
};

}
