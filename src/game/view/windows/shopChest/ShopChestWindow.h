#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::csv {
class ChestSoundCsvMap;
}

namespace game::records {
struct ChestRecord;
}

namespace game::view {

/// A chest's picture and contents, and a buy button with its price in gems.
class ShopChestWindowView : public WindowView {
public:
    static void describe(Describe<ShopChestWindowView>& type);

    /// The room that the price row is centred in.
    static constexpr double BUTTON_BUY_WIDTH = 300, BUTTON_BUY_HEIGHT = 110;

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    int price() const { return price_; }
    void setPrice(int price);
    bool priceAvailable() const { return priceAvailable_; }
    /// White for a price the player can pay, red for one beyond the purse.
    void setPriceAvailable(bool available);
    void setIconTexture(std::string_view texture) const { ui().setTexture("chest/icon", texture); }
    /// The box of guaranteed cards of that rarity shows only for a count above 0.
    void setRare(int count) const { showGuaranteed("rare", count); }
    void setEpic(int count) const { showGuaranteed("epic", count); }

    // Each heading takes a text key, and follows the language.
    void setSubTitle(std::string_view key) const { ui().bind("subTitle", key); }
    void setGoldTitle(std::string_view key) const { ui().bind("goldTitle", key); }
    void setCardTitle(std::string_view key) const { ui().bind("cardTitle", key); }
    void setRareTitle(std::string_view key) const { ui().bind("rare/title", key); }
    void setEpicTitle(std::string_view key) const { ui().bind("epic/title", key); }
    /// "Arena: 3".
    void setArenaTitle(int arena) const;
    void setGoldValue(const std::string& text) const { ui().setText("goldValue", text); }
    void setCardValue(const std::string& text) const { ui().setText("cardValue", text); }
    TouchController& buyButton() const { return *buyButton_; }

private:
    void showGuaranteed(Elements::Path rarity, int count) const;

    Weak<TouchController> buyButton_;
    int price_ = 0;
    bool priceAvailable_ = false;
};

/// Tells what a chest of the shop holds, and sells it for gems. It does not open without a known chest.
class ShopChestWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ShopChestWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    Ref<ChestRecord> chest() const;
    void fill();
    void fillContents(const ChestRecord& chest) const;
    ShopChestWindowView& chestView() const { return view<ShopChestWindowView>(); }
    void onBuy();

    Weak<ChestRecordMap> records_;
    Weak<ItemManager> purse_;
    Weak<ShopManager> shop_;
    Weak<ItemValidatorManager> validator_;
    Weak<ChestSoundCsvMap> sounds_;
};

}
