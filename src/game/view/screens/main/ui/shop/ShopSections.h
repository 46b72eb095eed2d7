/*
 * Declares the four sections of the shop page, each a final subclass of ShopCategory. The
 * overrides are private, so they are reached through the base, which the sections supply with ids,
 * tile contents and tap handling. Record tables and managers are held weakly and filled in by
 * injection, so they can't be used in a constructor.
 */
#pragma once

#include "game/view/screens/main/ui/shop/Checkout.h"
#include "game/view/screens/main/ui/shop/ShopCategory.h"

namespace game::view {

/// The daily cards, for gold.
class ShopNews final : public ShopCategory {
public:
    static void describe(Describe<ShopNews>& type);

    ShopNews(Elements content, ShopMediator& shopMediator);

    void initialize() override;
    // Writes the text as given into the section's header; the caller does the formatting.
    void updateTime(std::string_view remainingTime) const;

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(ShopCard& tile) const override;
    void fillPrice(const ShopCard& tile) const override;
    void onSelect(int id) override;
    // Refreshes one tile or the whole section, depending on whether the event carries a card.
    void onCardChange(Event& event);

    Weak<CardRecordMap> records_;
    // Gives the number of copies a card needs for its next level, by rarity.
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<CardManager> cards_;
};

/// Chests, for gems.
class ShopChests final : public ShopCategory {
public:
    static void describe(Describe<ShopChests>& type);

    ShopChests(Elements content, ShopMediator& shopMediator);

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(ShopCard& tile) const override;
    void fillPrice(const ShopCard& tile) const override;
    void onSelect(int id) override;

    Weak<ChestRecordMap> records_;
    // Looked up by the arena number in a chest's record, to get the level shown and its colour.
    Weak<ArenaRecordMap> arenas_;
};

/// Gem packs, for money. A tap starts the payment at once.
class ShopGems final : public ShopCategory {
public:
    static void describe(Describe<ShopGems>& type);

    ShopGems(Elements content, ShopMediator& shopMediator);

    void initialize() override;

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(ShopCard& tile) const override;
    void onSelect(int id) override;
    // Requires an id that has a record, since the record is read without a check.
    Checkout::Product productOf(int id) const;

    Weak<GemRecordMap> records_;
    // Owned by this section and created in its constructor, unlike the injected tables.
    Ref<Checkout> checkout_;
};

/// Gold packs, for gems.
class ShopGolds final : public ShopCategory {
public:
    static void describe(Describe<ShopGolds>& type);

    ShopGolds(Elements content, ShopMediator& shopMediator);

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(ShopCard& tile) const override;
    void fillPrice(const ShopCard& tile) const override;
    void onSelect(int id) override;

    Weak<GoldRecordMap> records_;
};

}
