/*
 * Fills one shop tile from values that its section hands over, and turns a tap anywhere on it into
 * one event. The sizes and places that the setters later change are read from the layout at
 * construction and stay the base for each later calculation. The price setters all end in a fresh
 * layout of the price row, which centres icon and text together.
 */
#include "game/view/screens/main/ui/shop/ShopCard.h"

#include "game/records/Codes.h"
#include "game/view/kit/PriceRow.h"
#include "stage/display/TextureBoxes.h"

namespace game::view {

ShopCard::ShopCard(const Elements& layout)
    : ListRow(layout), price_(layout.at("priceContainer")), iconY_(layout["icon"].y()),
      fullBarWidth_(layout["level/progressBlue"].width()), priceX_(price_.root().x()) {
    layout.box({}).setContentSize(WIDTH, HEIGHT);
    setDefault();
    // With the children out of touch, a tap on a picture or label counts for the tile as a whole.
    layout.root().setTouchableChildren(false);
    layout.button({}, {this, [this] { dispatchEventWith(Event::TRIGGERED, false, this); }}, {.glow = true});
}

void ShopCard::setDefault() const {
    ui().show("level", false);
    ui().show("priceContainer", false);
}

void ShopCard::setCardType(int value) {
    cardType_ = value;
    const auto show = [this](const char* background, bool visible) {
        // Layouts differ in which backgrounds they have, so a missing one is passed over.
        if (DisplayObject* found = ui().find(background)) found->setVisible(visible);
    };
    show("cardTypeCommonBackground", value == CardType::COMMON);
    show("cardTypeRareBackground", value == CardType::RARE);
    show("cardTypeEpicBackground", value == CardType::EPIC || value == CardType::LEGENDARY);
}

void ShopCard::setCardType(std::string_view value, uint32_t color) const {
    ui().setText("cardType", value).setColor(color);
}

void ShopCard::setTitle(std::string_view value) const {
    ui().setText("title", value);
}

void ShopCard::setVisibleTitle(bool value) const {
    ui().show("title", value);
}

void ShopCard::setTitleChest(const std::optional<std::string>& value) const {
    ui().show("titleChest", value.has_value());
    if (value) ui().setText("titleChest", *value);
}

void ShopCard::setIcon(const Ref<Texture>& value) const {
    if (value) ui().get<stage::display::TextureBox>("icon").setTexture(value);
}

void ShopCard::setIconValueTop(std::string_view value) const {
    ui().setText("iconValueTopContainer/iconValueTop", value);
}

void ShopCard::setIconValueBottom(std::string_view value) const {
    ui().setText("iconValueBottomContainer/iconValueBottom", value);
}

// The text keeps the true count while the bar stops at full: 7 of 10 gives a blue bar at 0.7 of
// its width, and 12 of 10 reads "12/10" with the green bar.
void ShopCard::setLevel(int current, int total) const {
    ui().show("level");
    ui().setText("level/value", formatString("{0}/{1}", current, total));
    current = std::min(current, total);
    const bool complete = current == total;
    ui().show("level/progressGreen", complete);
    ui().show("level/progressBlue", !complete);
    // Reached only below the total, so a total of 0 with no copies counts as complete and is never
    // divided by. A negative count gives an empty bar.
    if (!complete) ui()["level/progressBlue"].setWidth(fullBarWidth_ * std::max(current, 0) / total);
}

void ShopCard::setPrice(int value, int itemType, bool available) const {
    // Hides the whole row for 0 or less; the text and colours below are still set, but not seen.
    price_.show({}, value > 0);
    price_.show("icon/gemsIcon", itemType == ItemType::GEM);
    price_.show("icon/goldIcon", itemType == ItemType::GOLD);
    price_["icon/goldIcon"].setSaturated(available);
    setPriceText(std::to_string(value));
    price_.text("price/priceText").setColor(available ? PRICE_COLOR : UNAFFORDABLE_COLOR);
    layOutPrice();
}

void ShopCard::setProduct(std::string_view value) const {
    // Needed because `setDefault`, or a price of 0, leaves the row hidden.
    price_.show({});
    setPriceText(value);
    price_.show("icon/gemsIcon", false);
    price_.show("icon/goldIcon", false);
    price_.text("price/priceText").setColor(PRICE_COLOR);
}

void ShopCard::setPriceText(std::string_view value) const {
    TextLabel& label = price_.setText("price/priceText", value);
    // The room depends on the `icon` container, which `setVisibleResourceIcon` switches, and not
    // on the gem or gold picture inside it. Switch the icon before setting the text, or the text
    // is fitted to the wrong room.
    hugText(label, price_["icon"].visible() ? ROOM_BESIDE_ICON : ROOM_WITHOUT_ICON);
    layOutPrice();
}

void ShopCard::setVisibleResourceIcon(bool value) const {
    DisplayObject& icon = price_["icon"];
    icon.setVisible(value);
    icon.setScale(value ? 1 : 0);
    icon.setIncludeInLayout(value);
    layOutPrice();
}

// The row flows from its left; it then stands with what it holds in the middle of the tile.
void ShopCard::layOutPrice() const {
    auto& row = price_.get<LayoutPanel>({});
    // The layout is forced now, since the loop below reads the places and widths that it gives the
    // parts.
    row.invalidate();
    row.validate();
    double right = 0;
    for (const Ref<DisplayObject>& part : row.children())
        if (part->visible() && part->includeInLayout()) right = std::max(right, part->x() + part->width());
    // Counts from the stored place, so repeated calls do not add up. A row whose content ends at
    // 145 in a tile 345 wide moves (345 - 145) / 2 = 100 to the right.
    row.setX(priceX_ + (WIDTH - right) / 2);
}

}
