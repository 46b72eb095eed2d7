#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/info/InfoCard.h"
#include "game/view/windows/info/InfoProperties.h"

namespace game::view {

class InfoData;
class NotificationManager;

/// Only as tall as the card's properties and buttons need.
class InfoWindowView : public WindowView {
public:
    using WindowView::WindowView;

    DisplayObject& upgradeButton() const { return ui()["buttonsBox/upgrade"]; }

    /// 0 hides the block.
    void setExperience(int experience);
    void setPrice(int price, int golds);
    void setButtons(bool visibleUpgrade, bool availableUpgrade, bool availableUse);
    /// Call it last.
    void fitAround(double propertiesHeight);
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
    bool hasCopiesForNext(const CardRecord& record, int level) const;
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
    Ref<InfoCard> picture_;
    InfoProperties properties_;
    int price_ = 0;
    bool availableUpgrade_ = false;
};

}
