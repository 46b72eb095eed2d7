/*
 * Sells products through the store and passes its orders to the server. A pass loads product
 * details batch by batch and sends signed orders on; it starts when billing has started, when the
 * user is initialized, on `restore` and after a successful consumption. When the server's verdict
 * reaches `adjustPurchase`, the order is consumed in the store, and the next pass follows.
 * `pending_` holds the ids the running pass still has to load, and `loading_` says whether an
 * answer is awaited. Store calls run inside `attempt`, which logs exceptions.
 */
#include "game/managers/purchases/AndroidPurchase.h"

#include "game/Texts.h"
#include "game/application/Environment.h"
#include "game/managers/localization/ILocalizeProvider.h"
#include "game/managers/purchases/PurchaseExtension.h"
#include "game/managers/user/UserManager.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/social/SocialManager.h"
#include "game/net/ServerRequest.h"
#include "game/records/ShopRecords.h"

namespace game::managers {

namespace {

// Product 7 is "buy_item_7" in the store. Loading, buying and lookups all build the id here, so
// they must keep agreeing on it.
std::string storeIdOf(int productId) {
    return "buy_item_" + std::to_string(productId);
}

std::string originOf(const char* operation) {
    return std::string("[game.managers.purchase.android.AndroidPurchase][") + operation + "]";
}

const char* wordFor(host::Billing::Outcome outcome) {
    // Indexed by the outcome's numeric value, so the words must stay in the order of the enum, and
    // a new outcome needs a word here.
    return std::array{"success", "already owned", "failure"}[std::size_t(outcome)];
}

}

void PurchaseExtension::extend(IContext& context) {
    context.install<PurchasesTrackedManager>();
    // Without a store, the shop sells through the portal.
    if (currentHost().billing) context.install(link<AndroidPurchase, IPurchase>());
}

void AndroidPurchase::describe(Describe<AndroidPurchase>& type) {
    type.base<EventDispatcher, IPurchase>()
        .constructor<ILogger&, Configuration&, UserManager&>()
        .inject("tracker", &AndroidPurchase::tracker_)
        .inject("request", &AndroidPurchase::request_)
        .inject("gems", &AndroidPurchase::gems_)
        .inject("paidItems", &AndroidPurchase::paidItems_)
        .inject("localize", &AndroidPurchase::localize_);
}

AndroidPurchase::AndroidPurchase(ILogger& logger, Configuration& configuration, UserManager& user)
    : logger_(logger), configuration_(configuration), billing_(currentHost().billing) {
    // The user's data and the store's start may come in either order. Both lead to a pass, and the
    // one that comes once the ids are known loads the products.
    user.addEventListener(UserEvent::INITIALIZE, {this, &AndroidPurchase::onUserInitialized});
    attempt("start", [&] {
        billing_->start(configuration.ANDROID_GOOGLE_PLAY_INAPP_BILLING_KEY, {this, &AndroidPurchase::onStarted});
    });
}

void AndroidPurchase::onStarted(Outcome outcome) {
    note("start", wordFor(outcome));
    if (outcome == Outcome::Success) runPass();
}

void AndroidPurchase::onUserInitialized() {
    attempt("initialize", [this] {
        // Both lists are rebuilt from the records, so initializing again leaves no products from
        // before.
        storeIds_.clear();
        products_.clear();
        for (const Ref<GemRecord>& pack : gems_->getByPlatformId(SocialType::ANDROID))
            storeIds_.push_back(storeIdOf(pack->productId));
        // The offer pop-up sells its paid item through the store too, so the store must know its price.
        for (const Ref<PaidItem>& item : paidItems_->getByPlatformId(SocialType::ANDROID))
            if (std::count(storeIds_.begin(), storeIds_.end(), storeIdOf(item->id)) == 0)
                storeIds_.push_back(storeIdOf(item->id));
        note("initialize", std::to_string(storeIds_.size()) + " products");
        restore();
    });
}

void AndroidPurchase::restore() {
    // Only `restore` empties the orders. Passes begun by the store's start or by a consumption add
    // to those already held.
    orders_.clear();
    runPass();
}

void AndroidPurchase::runPass() {
    note("restore", "pass");
    // A running pass goes on with its own products, and loads them into whatever details there are now.
    if (!pending_.empty()) return;
    restored_ = failed_ = false;
    // `pending_` alone cannot show that a pass is running, because a pass over no products has it
    // empty from the start.
    loading_ = true;
    // The pass works on a copy, so `storeIds_` can be rebuilt while it runs.
    pending_ = storeIds_;
    loadBatch("items:");
}

// Reads the front of `pending_` without removing it, so the request and its answer see the same
// ids as long as `pending_` is untouched in between.
std::vector<std::string> AndroidPurchase::batch() const {
    return {pending_.begin(), pending_.begin() + std::min(pending_.size(), MAX_ITEM)};
}

void AndroidPurchase::loadBatch(const char* heading) {
    note("restore", heading + Value::arrayOf(batch()).toString());
    // If the call throws, no answer can be counted on, so the pass is ended here as failed.
    // Otherwise `pending_` would stay filled and block later passes.
    if (!attempt("restore", [this] { billing_->load(batch(), {this, &AndroidPurchase::onBatchLoaded}); }))
        endPass(false);
}

void AndroidPurchase::onBatchLoaded(Outcome outcome) {
    // A pass over no products may overlap another, and only the first answer ends it.
    if (!loading_) return;
    if (outcome != Outcome::Success) return endPass(false);
    // Taken before the erase below, which needs the number of ids that were just loaded.
    const std::vector<std::string> loaded = batch();
    // An exception in one product skips the rest of this batch, but the pass still goes on to the
    // next.
    attempt("restore", [&] {
        for (const std::string& storeId : loaded)
            takeProduct(storeId);
    });
    pending_.erase(pending_.begin(), pending_.begin() + loaded.size());
    // With 25 ids and batches of 10, say, the passes over this line leave 15, 5 and then 0, and
    // the last one ends the pass.
    pending_.empty() ? endPass(true) : loadBatch("restore:");
}

void AndroidPurchase::takeProduct(const std::string& storeId) {
    // When the store has no details for the id, those from an earlier pass are kept.
    if (const auto product = billing_->product(storeId)) products_[storeId] = *product;
    const auto order = billing_->order(storeId);
    note("restore", storeId + ", orderId:" + (order ? order->orderId : "null"));
    // The server is sent the order's data together with its signature, so an order lacking either
    // is neither kept nor sent.
    if (!order || order->data.empty() || order->signature.empty()) return;
    orders_.push_back(*order);
    // The order is kept before the request goes out, so `adjustPurchase` can find it when the
    // verdict comes.
    request_->androidPurchase(order->data, order->signature);
}

// The state is settled before the event goes out, so a listener sees the final flags and may start
// a new pass from its handler.
void AndroidPurchase::endPass(bool loaded) {
    loading_ = false;
    pending_.clear();
    restored_ = loaded;
    failed_ = !loaded;
    if (loaded) note("restore", "restored");
    guarded([&] { dispatchEventAs<PurchaseEvent>(loaded ? PurchaseEvent::RESTORED : PurchaseEvent::FAILED); });
}

void AndroidPurchase::purchase(int productId) {
    note("purchase", "try purchase id:" + std::to_string(productId));
    attempt("purchase", [&] {
        // The store's answer is only logged here. An order reaches the server through
        // `takeProduct`, during a pass.
        billing_->buy(storeIdOf(productId), "inapp", {this, [this, productId](Outcome outcome) {
                                                          note("purchase",
                                                               storeIdOf(productId) + " " + wordFor(outcome));
                                                      }});
        note("purchase", "purchase requested id:" + std::to_string(productId));
        // Stands after the call inside the same step, so it stays unset when `buy` throws.
        configuration_->ignoreExit = true;
    });
}

void AndroidPurchase::adjustPurchase(const std::string& orderId, int status) {
    note("adjustPurchase", ", orderId:" + orderId + ", purchaseStatus:" + std::to_string(status));
    // With any other status the order stays in `orders_` and is not consumed.
    if (status != PurchaseStatus::SUCCESS && status != PurchaseStatus::PROCESSED) return;
    bool consumedOne = false;
    // The list is moved out and the orders that do not match are put back. With orders A, B, A and
    // a verdict on A, B remains; the first A is consumed and the tracker asked, and the second is
    // consumed too but logged as a duplicate.
    for (const host::Billing::Order& order : std::exchange(orders_, {})) {
        if (order.orderId != orderId) {
            orders_.push_back(order);
        } else if (attempt("adjustPurchase", [&] {
                       // Set before the call, so that an answer given from within `consume` is
                       // heard as well.
                       consuming_ = true;
                       billing_->consume(order.productId, {this, &AndroidPurchase::onConsumed});
                   })) {
            if (std::exchange(consumedOne, true))
                logger_->error(originOf("adjustPurchase") + " already exist orderId:" + orderId);
            else
                attempt("adjustPurchase", [this] { tracker_->getNotTrackedPurchases(); });
        }
    }
}

void AndroidPurchase::onConsumed(Outcome outcome) {
    // With two consumptions under way, only the first answer is heard.
    if (!std::exchange(consuming_, false)) return;
    note("consume", wordFor(outcome));
    // The new pass asks the store for its orders again, now that one has been used up.
    if (outcome == Outcome::Success) runPass();
}

std::optional<host::Billing::Product> AndroidPurchase::getProduct(int productId) const {
    const auto found = products_.find(storeIdOf(productId));
    return found == products_.end() ? std::nullopt : std::optional(found->second);
}

// No value until a pass has loaded the product. A practice product shows a localized text in place
// of the store's price, and `getName` does the same for the title.
std::optional<std::string> AndroidPurchase::getPrice(int productId) const {
    const auto product = getProduct(productId);
    if (!product) return std::nullopt;
    return product->practice ? localize_->localize(PRACTICE_PRICE) : product->price;
}

std::optional<std::string> AndroidPurchase::getName(int productId) const {
    const auto product = getProduct(productId);
    if (!product) return std::nullopt;
    return product->practice ? localize_->localize(PRACTICE_PURCHASE) : product->title;
}

void AndroidPurchase::note(const char* operation, const std::string& text) const {
    // Text that opens with a comma joins the origin directly, as in "[adjustPurchase], orderId:7";
    // other text is set off by a space.
    logger_->note(originOf(operation) + (text.starts_with(',') ? "" : " ") + text);
}

// True only if the step ran to its end. It covers what happens during the call; a callback that
// the store runs later is outside this `try` and needs its own.
bool AndroidPurchase::attempt(const char* operation, const std::function<void()>& step) const {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logger_->error(originOf(operation), &error);
        return false;
    }
}

}
