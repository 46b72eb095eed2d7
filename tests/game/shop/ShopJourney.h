/*
 * Brings a client to the shop page and gives the shop's tests one way to find tiles, scroll, open
 * windows and pay. The constructor waits for the store's prices before it taps the tab, so no test
 * meets a page without them. The lookups walk the live view tree anew on each call, while the
 * managers are held as references for the whole test.
 */
#pragma once

#include "game/managers/items/ItemManager.h"
#include "game/managers/purchases/IPurchase.h"
#include "game/managers/shop/ShopManager.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "journeys/support/WindowJourney.h"

namespace tests {

/// A veteran on the shop page, with the store's prices in.
class ShopJourney : public WindowJourney {
protected:
    ShopJourney() : WindowJourney("shop") {
        player.waitFor("the store's prices", [&] { return player.get<IPurchase>().restored(); });
        player.tap("tabBar/shop");
        player.play(1.2);
    }

    Elements section(Elements::Path name) {
        return contentLayout(*views.load<ShopMediator>()->view()).at("scrollContainer").at(name);
    }
    int tilesIn(Elements::Path name) { return section(name).at("container").root().numChildren(); }
    Elements tile(Elements::Path name, int index) {
        return Elements(&cast<Container>(*section(name).at("container").root().children().at(index)));
    }
    static TextLabel& priceOn(const Elements& tile) { return tile.text("priceContainer/price/priceText"); }

    void scrollTo(const ShopTabId& id) {
        views.shopNavigate(id);
        player.play(1.1);
    }

    void openTile(Elements::Path name, int index, const WindowId& window) {
        player.tap(tile(name, index).root());
        player.waitForWindow(window);
    }

    /// Says yes in the store's dialog, and waits for the gems.
    void payFor(int gems) {
        // Counted before the dialog is answered, so the last wait is for an exact sum: 100 gems
        // and a pack of 480 must give 580.
        const int before = purse.gems();
        player.waitFor("the store's dialog", [&] { return !player.system().alerts.empty(); });
        // The list is emptied before the answer is given, so the next payment waits for a dialog
        // of its own.
        std::exchange(player.system().alerts, {}).back().dismiss();
        player.waitFor("the gems", [&] { return purse.gems() == before + gems; });
    }

    ViewContext& views = player.get<ViewContext>();
    ShopManager& shop = player.get<ShopManager>();
    ItemManager& purse = player.get<ItemManager>();
};

}
