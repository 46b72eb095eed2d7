#pragma once

#include "game/managers/Fwd.h"
#include "game/modules/initialize/InitializeManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/ui/shop/ShopCard.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"

namespace game::view {

/// One section of the shop page: a header, and a tile for each item on sale. It keeps itself up to date.
class ShopCategory : public EventDispatcher, public IInitialize {
public:
    static void describe(Describe<ShopCategory>& type);

    /// Runs once, after injection.
    void initialize() override;

    /// Where it begins in the page's scroll.
    double contentScrollPosition() const { return ui_ ? ui_.root().y() : 0; }

    Container& content() const { return ui_.root(); }
    ShopMediator& shopMediator() const { return *shopMediator_; }
    /// The box that lays the tiles out.
    LayoutPanel& container() const;
    Elements getElement(Elements::Path path) const { return ui_.at(path); }
    Elements createByLayout(const LayoutReference& layout) const;
    std::string localize(std::string_view key) const { return ui_.kit().localize(key); }
    Ref<Texture> getTexture(std::string_view name) const { return ui_.kit().texture(name); }

    std::string title() const { return ui_.text("header/title").text(); }
    void setTitle(std::string_view value) const { ui_.setText("header/title", value); }
    std::string subTitle() const { return ui_.text(SUB_TITLE).text(); }
    void setSubTitle(std::string_view value) const { ui_.setText(SUB_TITLE, value); }
    /// Lays the title row out at once, so that the subtitle and what stands beside it stay in one row.
    void validateTitle(Object& instance, const std::string& value, std::string_view property) const;

protected:
    static constexpr Elements::Path TITLE_ROW = "header/newCardContainer",
                                    SUB_TITLE = "header/newCardContainer/subTitle";

    struct Kind {
        const char* titleKey;
        /// Null for none.
        const char* subTitleKey;
        /// The `ShopEvent` that announces its list.
        std::string_view listEvent;
        LayoutReference tileLayout;
    };

    ShopCategory(Elements content, ShopMediator& shopMediator, Kind kind)
        : ui_(std::move(content)), shopMediator_(&shopMediator), kind_(std::move(kind)) {}

    /// The ids on sale, in order.
    virtual std::vector<int> items() const = 0;
    /// An item without a record gets no tile.
    virtual bool hasRecord(int id) const = 0;
    // These three are only called for an item that has one. `fillPrice` is for a price that follows the purse.
    virtual void fill(ShopCard& tile) const = 0;
    virtual void fillPrice(const ShopCard&) const {}
    virtual void onSelect(int id) = 0;

    void rebuild();
    /// Null when the item is not shown.
    ShopCard* tileOf(int id) const;
    void show(ShopCard& tile, int id) const;

    Elements ui_;
    Weak<ShopManager> shop_;
    Weak<ItemManager> purse_;
    Weak<WindowsManager> windows_;

private:
    /// Binds its picture for a glow under a mouse.
    Ref<ShopCard> createShopCard();
    void onListChange(Event& event);
    void updateOne(int id);
    void updatePrices() const;
    void onTileTriggered(Event& event);

    Weak<ShopMediator> shopMediator_;
    Kind kind_;
    RowList<ShopCard> tiles_;
    /// Made anew by each full rebuild.
    std::map<int, Weak<ShopCard>> byId_;
};

}
