#pragma once

#include "base/Listener.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

/// The store that the game was installed from. Every answer comes in a later frame.
class Billing : public virtual Object {
public:
    enum class Outcome { Success, AlreadyOwned, Failure };
    using Answer = Listener<Outcome>;

    static constexpr std::size_t MOST_PRODUCTS_A_LOAD = 10;

    struct Product {
        /// With its currency, as the store writes it.
        std::string price;
        std::string title;
        /// A stand-in store's, which takes no money: it quotes no price, and the game names it in its own words.
        bool practice = false;
    };

    /// A product that was paid for and is not yet consumed.
    struct Order {
        std::string orderId, productId;
        /// As the store signed it. With the signature it is worth the purchase: keep both out of logs.
        std::string data, signature;
    };

    virtual void start(const std::string& publicKey, Answer answer) = 0;
    /// Afterwards `product` and `order` know of these products.
    virtual void load(const std::vector<std::string>& productIds, Answer answer) = 0;
    virtual std::optional<Product> product(const std::string& productId) const = 0;
    virtual std::optional<Order> order(const std::string& productId) const = 0;
    /// The store's dialog deactivates the application, and its end activates it again.
    virtual void buy(const std::string& productId, const std::string& type, Answer answer) = 0;
    virtual void consume(const std::string& productId, Answer answer) = 0;
};

/// The ad-mediation service. This base stands in for it, and only counts.
class AdMediation : public virtual Object {
public:
    virtual void reportStart() { ++startsReported; }

    int startsReported = 0;
};

}
