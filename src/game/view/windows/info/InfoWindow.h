#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/info/InfoCard.h"
#include "game/view/windows/info/InfoProperties.h"

namespace game::view {

class DeckMediator;
class InfoData;
class NotificationManager;

/// The states of the card info window, each written into its elements.
class InfoWindowView : public WindowView {
public:
    static void describe(Describe<InfoWindowView>& type);

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    // The texts take keys, and follow the language.
    void setRarityTitle(std::string_view key) const { ui().bind("rarityTitle", key); }
    void setRarityValue(std::string_view key) const { ui().bind("rarityValue", key); }
    void setRarityColor(uint32_t color) const { ui().text("rarityValue").setColor(color); }
    void setTypeTitle(std::string_view key) const { ui().bind("typeTitle", key); }
    void setTypeValue(std::string_view key) const { ui().bind("typeValue", key); }
    void setDescription(std::string_view key) const { ui().bind("description", key); }
    /// 0 hides the block.
    void setExperience(int experience) const;
    void setUpgradeGiveText(std::string_view key) const { ui().bind("experience/upgradeLabel", key); }
    void setUpgradeTitle(std::string_view key) const { ui().bind("buttonsBox/upgrade/title", key); }
    void setUseTitle(std::string_view key) const { ui().bind("buttonsBox/use/title", key); }
    /// Lays the price box out again, centred.
    void setPrice(int price) const;
    /// White when it can be paid, red when not.
    void setAvailableUpgradePrice(bool available) const;
    /// The grey look when false; the button stays touchable.
    void setAvailableUpgrade(bool available) const { upgradeButton().setSaturated(available); }
    void setVisibleUpgrade(bool visible) const;
    void setAvailableUse(bool available) const;

    DisplayObject& priceButton() const { return ui()["buttonsBox/upgrade/price"]; }
    DisplayObject& upgradeButton() const { return ui()["buttonsBox/upgrade"]; }
    DisplayObject& experienceView() const { return ui()["experience"]; }
    TouchController& upgradeTouchController() const { return *upgradeTouchController_; }
    TouchController& useTouchController() const { return *useTouchController_; }

private:
    Weak<TouchController> upgradeTouchController_, useTouchController_;
};

/// One card in full, and for the player's own the offer to upgrade it and to put it into the deck. It does not open
/// without a known card.
///
/// Dispatches "triggered" when an upgrade is accepted, before the gold is counted.
class InfoWindowMediator : public WindowMediator {
public:
    static void describe(Describe<InfoWindowMediator>& type);

    Ref<InfoData> infoData() const;
    InfoWindowView& infoView() const { return view<InfoWindowView>(); }

private:
    void onMediate() override;
    void onOpen() override;

    void fillTexts(const CardRecord& record, int level) const;
    void fillActions(const CardRecord& record, int level, bool offered);
    void onUpgrade();
    void onUse();

    Weak<CardManager> cards_;
    Weak<CardRecordMap> records_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<DeckManager> decks_;
    Weak<ItemManager> purse_;
    Weak<ItemValidatorManager> validator_;
    Weak<NotificationManager> notifications_;
    Weak<ViewContext> viewContext_;
    Weak<ITextureProvider> textures_;
    Weak<DeckMediator> deck_;
    Ref<InfoCard> picture_;
    /// The card as it is shown: the player's copies, at the level that the window was opened with.
    Ref<Card> card_ = make<Card>();
    InfoProperties properties_;
    int price_ = 0;
    bool availableUpgrade_ = false;
};

}
