#pragma once

#include "game/view/kit/RowList.h"

namespace game::view {

class ShopItemType;

/// One tile of the shop. A tap dispatches "triggered", with the tile.
class ShopCard : public ListRow {
public:
    static constexpr uint32_t PRICE_COLOR = 0x6D4F3F, UNAFFORDABLE_COLOR = 0xDE3A2A;
    static constexpr double WIDTH = 345, HEIGHT = 620;
    /// The price's room beside its icon, and without it.
    static constexpr double ROOM_BESIDE_ICON = 220, ROOM_WITHOUT_ICON = 310;

    explicit ShopCard(const Elements& layout);

    /// Of the card, chest or pack that it shows.
    int id = 0;
    /// What it sells; none before its first filling.
    const ShopItemType* type = nullptr;

    /// Hides the level bar and the price.
    void setDefault() const;

    /// Only daily cards have a rarity.
    int cardType() const { return cardType_; }
    /// Shows that rarity's background, if the layout has one: epic and legendary share one.
    void setCardType(int value);
    /// The line under the title.
    void setCardType(std::string_view value, uint32_t color) const;

    void setTitle(std::string_view value) const;
    void setVisibleTitle(bool value) const;
    /// The second line of a chest's title; none hides it.
    void setTitleChest(const std::optional<std::string>& value) const;
    /// Null keeps the picture there is.
    void setIcon(const Ref<Texture>& value) const;
    /// Below the picture's place in the layout.
    void setIconYPosition(double value) const { ui()["icon"].setY(iconY_ + value); }

    void setVisibleIconTopValue(bool value) const { ui().show("iconValueTopContainer", value); }
    void setVisibleIconBottomValue(bool value) const { ui().show("iconValueBottomContainer", value); }
    void setIconValueTop(std::string_view value) const;
    void setIconValueBottom(std::string_view value) const;

    /// `current` copies are held, of the `total` that the next level takes.
    void setLevel(int current, int total) const;

    /// In gems (item type 0) or gold (1). A price of 0 is not shown.
    void setPrice(int value, int itemType, bool available) const;
    /// In money, as the store or the portal writes it, without an icon.
    void setProduct(std::string_view value) const;
    /// Shrinks a text that is wider than its room, which the price's icon decides.
    void setPriceText(std::string_view value) const;
    /// Hidden, the icon also takes no room in the price row.
    void setVisibleResourceIcon(bool value) const;

private:
    void layOutPrice() const;

    Elements price_;
    double iconY_, fullBarWidth_, priceX_;
    int cardType_ = -1;
};

}
