/*
 * Chooses between two services that may each be absent: the store comes first, and the portal
 * serves only where there is no store. Prices follow the same preference once the store has
 * restored its products, which the watch methods let a caller wait for.
 */
#include "game/view/screens/main/ui/shop/Checkout.h"

#include "game/managers/purchases/IPurchase.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/social/SocialManager.h"

namespace game::view {

void Checkout::describe(Describe<Checkout>& type) {
    type.inject("store", &Checkout::store_).inject("portal", &Checkout::portal_).inject("logger", &Checkout::logger_);
}

bool Checkout::awaitsPrices() const {
    return store_ && !store_->restored();
}

void Checkout::watchPrices(const EventListener& listener) const {
    if (store_) store_->addEventListener(PurchaseEvent::RESTORED, listener);
}

void Checkout::unwatchPrices(const EventListener& listener) const {
    if (store_) store_->removeEventListener(PurchaseEvent::RESTORED, listener);
}

std::string Checkout::priceText(const Product& product) const {
    if (store_ && store_->restored()) return storePrice(product.storeId).value_or("");
    if (!portal_) return {};
    return std::to_string(product.price) + " " + portal_->getCurrencyPrefix(product.price);
}

std::optional<std::string> Checkout::storePrice(int storeId) const {
    if (!store_ || !store_->restored()) return std::nullopt;
    return store_->getPrice(storeId);
}

// The note is written after the order has been handed over, and says nothing of its success. With
// neither service the call does nothing.
void Checkout::buy(const Product& product, bool noted) const {
    const auto note = [&](const Object& service) {
        if (noted) logger_->note(service.toString() + ", productId:" + std::to_string(product.storeId));
    };
    if (store_) {
        store_->purchase(product.storeId);
        note(*store_);
    } else if (portal_) {
        portal_->showPayment(product.price, product.gems, std::to_string(product.portalId));
        note(*portal_);
    }
}

}
