#pragma once

#include "game/managers/Fwd.h"

namespace game::modules {
class ILogger;
class ISocialService;
}

namespace game::view {

/// Sells for money: through the store where the build has one, and otherwise through the portal. The goods come from
/// the server afterwards; nobody here learns how the payment ended.
class Checkout : public Object {
public:
    static void describe(Describe<Checkout>& type);

    struct Product {
        /// What the store and the portal know it by.
        int storeId, portalId;
        /// In the portal's currency.
        int price;
        int gems;
    };

    /// There is a store, but it has not told its prices yet.
    bool awaitsPrices() const;
    /// Calls the listener whenever the store has told them.
    void watchPrices(const EventListener& listener) const;
    void unwatchPrices(const EventListener& listener) const;

    /// The store's text once it has told its prices, and else the portal's.
    std::string priceText(const Product& product) const;
    /// The store's text, once it has told its prices and if it knows the product.
    std::optional<std::string> storePrice(int storeId) const;
    /// Noted, the log names the service that took the order and the product.
    void buy(const Product& product, bool noted = true) const;

private:
    Weak<IPurchase> store_;
    Weak<ISocialService> portal_;
    Weak<ILogger> logger_;
};

}
