#include "game/view/screens/main/ui/shop/ShopCard.h"

#include "game/records/Codes.h"
#include "game/view/kit/PriceRow.h"

namespace game::view {

namespace {

constexpr double ROOM_BESIDE_ICON = 220, ROOM_WITHOUT_ICON = 310;

}

ShopCard::ShopCard(const Elements& layout)
    : ListRow(layout), price_(layout.at("priceContainer")), iconY_(layout["icon"].y()),
      fullBarWidth_(layout["level/progressBlue"].width()) {
    for (const char* part : {"level", "priceContainer", "iconValueTopContainer", "iconValueBottomContainer"})
        layout.show(part, false);
    layout.root().setTouchableChildren(false);
    layout.button({}, {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }});
}

void ShopCard::setRarity(int cardType) const {
    const auto show = [this](const char* background, bool visible) {
        if (DisplayObject* found = ui().find(background)) found->setVisible(visible);
    };
    show("cardTypeCommonBackground", cardType == CardType::COMMON);
    show("cardTypeRareBackground", cardType == CardType::RARE);
    show("cardTypeEpicBackground", cardType == CardType::EPIC || cardType == CardType::LEGENDARY);
}

void ShopCard::setCardType(std::string_view text, uint32_t color) const {
    ui().setText("cardType", text).setColor(color);
}

void ShopCard::setIconValueTop(std::string_view text) const {
    ui().show("iconValueTopContainer");
    ui().setText("iconValueTopContainer/iconValueTop", text);
}

void ShopCard::setIconValueBottom(int amount) const {
    ui().show("iconValueBottomContainer");
    ui().setText("iconValueBottomContainer/iconValueBottom", amount);
}

void ShopCard::setLevel(int current, int total) const {
    const bool complete = current >= total;
    ui().show("level");
    ui().setText("level/value", formatString("{0}/{1}", current, total));
    ui().show("level/progressGreen", complete);
    ui().show("level/progressBlue", !complete);
    // The arrow turns green with the bar, as on the deck page, when the card can be upgraded.
    ui().show("level/arrowComplete", complete);
    ui().show("level/arrow", !complete);
    if (!complete) ui()["level/progressBlue"].setWidth(fullBarWidth_ * std::max(current, 0) / std::max(total, 1));
}

void ShopCard::setPrice(int value, int itemType, bool available) const {
    price_.show({}, value > 0);
    price_.show("icon/gemsIcon", itemType == ItemType::GEM);
    price_.show("icon/goldIcon", itemType == ItemType::GOLD);
    price_["icon/goldIcon"].setSaturated(available);
    showPrice(std::to_string(value), available ? PRICE_COLOR : UNAFFORDABLE_COLOR, true);
}

void ShopCard::setProduct(std::string_view price) const {
    price_.show({});
    showPrice(price, PRICE_COLOR, false);
}

void ShopCard::showPrice(std::string_view text, uint32_t color, bool withIcon) const {
    price_.show("icon", withIcon);
    price_["icon"].setIncludeInLayout(withIcon);
    TextLabel& label = price_.setText("price/priceText", text);
    label.setColor(color);
    hugText(label, withIcon ? ROOM_BESIDE_ICON : ROOM_WITHOUT_ICON);
    price_.get<LayoutPanel>({}).invalidate();
}

}
