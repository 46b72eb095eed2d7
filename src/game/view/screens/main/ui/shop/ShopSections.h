#pragma once

#include "game/view/screens/main/ui/shop/Checkout.h"
#include "game/view/screens/main/ui/shop/ShopCategory.h"

namespace game::view {

/// The daily cards, for gold.
class ShopNews final : public ShopCategory {
public:
    static void describe(Describe<ShopNews>& type);

    explicit ShopNews(Elements content);

    void initialize() override;
    void updateTime(std::string_view remainingTime) const;

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(const ShopCard& tile) const override;
    void fillPrice(const ShopCard& tile) const override;
    void onSelect(int id) override;
    void onCardChange(Event& event);

    Weak<CardRecordMap> records_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<CardManager> cards_;
};

/// Chests, for gems.
class ShopChests final : public ShopCategory {
public:
    static void describe(Describe<ShopChests>& type);

    explicit ShopChests(Elements content);

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(const ShopCard& tile) const override;
    void fillPrice(const ShopCard& tile) const override;
    void onSelect(int id) override;

    Weak<ChestRecordMap> records_;
};

/// Gem packs, for money. A tap starts the payment at once.
class ShopGems final : public ShopCategory {
public:
    static void describe(Describe<ShopGems>& type);

    explicit ShopGems(Elements content);

    void initialize() override;

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(const ShopCard& tile) const override;
    void onSelect(int id) override;
    Checkout::Product productOf(int id) const;

    Weak<GemRecordMap> records_;
    Ref<Checkout> checkout_;
};

/// Gold packs, for gems.
class ShopGolds final : public ShopCategory {
public:
    static void describe(Describe<ShopGolds>& type);

    explicit ShopGolds(Elements content);

private:
    std::vector<int> items() const override;
    bool hasRecord(int id) const override;
    void fill(const ShopCard& tile) const override;
    void fillPrice(const ShopCard& tile) const override;
    void onSelect(int id) override;

    Weak<GoldRecordMap> records_;
};

}
