#pragma once

#include "game/view/kit/RowList.h"

namespace game::view {

/// One tile of the shop. A tap dispatches "triggered", with the tile.
class ShopCard : public ListRow {
public:
    static constexpr uint32_t PRICE_COLOR = 0x6D4F3F, UNAFFORDABLE_COLOR = 0xDE3A2A;

    explicit ShopCard(const Elements& layout);

    /// Of the card, chest or pack that it shows.
    int id = 0;

    /// Shows that rarity's background, if the layout has one.
    void setRarity(int cardType) const;
    /// The line under the title.
    void setCardType(std::string_view text, uint32_t color) const;
    void setIconYPosition(double offset) const { ui()["icon"].setY(iconY_ + offset); }
    void setIconValueTop(std::string_view text) const;
    void setIconValueBottom(int amount) const;
    /// `current` copies are held, of the `total` that the next level takes.
    void setLevel(int current, int total) const;

    /// In gems or gold. A price of 0 is not shown.
    void setPrice(int value, int itemType, bool available) const;
    /// In money, which has no icon.
    void setProduct(std::string_view price) const;

private:
    void showPrice(std::string_view text, uint32_t color, bool withIcon) const;

    Elements price_;
    double iconY_, fullBarWidth_;
};

}
