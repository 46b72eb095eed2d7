#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/initialize/InitializeManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/shop/ShopCard.h"

namespace game::view {

/// One section of the shop page: a header, and a tile for each item on sale. It keeps itself up to date.
class ShopCategory : public EventDispatcher, public IInitialize {
public:
    static void describe(Describe<ShopCategory>& type);

    /// Runs once, after injection.
    void initialize() override;

    /// Where it begins in the page's scroll.
    double contentScrollPosition() const { return ui_.root().y(); }

protected:
    struct Kind {
        const char* titleKey;
        /// Null for none.
        const char* subTitleKey;
        /// The `ShopEvent` that announces its list.
        std::string_view listEvent;
        LayoutReference tileLayout;
    };

    ShopCategory(Elements content, Kind kind) : ui_(std::move(content)), kind_(std::move(kind)) {}

    /// The ids on sale, in order.
    virtual std::vector<int> items() const = 0;
    /// An item without a record gets no tile.
    virtual bool hasRecord(int id) const = 0;
    // These three are only called for an item that has one. `fillPrice` is for a price that follows the purse.
    virtual void fill(const ShopCard& tile) const = 0;
    virtual void fillPrice(const ShopCard&) const {}
    virtual void onSelect(int id) = 0;

    void rebuild();
    /// Null when the item is not shown.
    ShopCard* tileOf(int id) const;
    void show(ShopCard& tile, int id) const;

    std::string localize(std::string_view key) const { return ui_.kit().localize(key); }

    Elements ui_;
    Weak<ShopManager> shop_;
    Weak<ItemManager> purse_;
    Weak<WindowsManager> windows_;

private:
    Ref<ShopCard> createShopCard();
    void onListChange(Event& event);
    void updateOne(int id);
    void updatePrices() const;
    void onTileTriggered(Event& event);

    Kind kind_;
    RowList<ShopCard> tiles_;
};

}
