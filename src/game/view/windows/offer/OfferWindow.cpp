/*
 * Shows the offer window and keeps it in step with the running offer. Opening and each offer
 * change lead to fill, which writes the texts or closes the window when there is nothing to show;
 * the timer's ticks redraw the countdown and close the window once the time is up. Prices may come
 * later than the window, so fill can subscribe itself to them and run again when they arrive.
 */
#include "game/view/windows/offer/OfferWindow.h"

#include "game/managers/offers/OfferInfoManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/modules/logs/Logger.h"
#include "game/records/ShopRecords.h"
#include "game/view/touch/TouchController.h"

namespace game::view {

void OfferWindowView::describe(Describe<OfferWindowView>& type) {
    type.base<WindowView>().constructor<Juggler&>();
}

void OfferWindowView::setContent(const Elements& layout) {
    WindowView::setContent(layout);
    ui().kit().toolTips().bind(buyButton());
    buyController_ = TouchController::attach(buyButton(), true);
}

// The icon follows the drawn text, not the label's box, so the text must be set before it is
// measured. With a label at x 100, 200 wide, and a number 80 wide, the centred number ends at 240
// and the icon goes to 100 + 80 + 60 + 10 = 250.
void OfferWindowView::setPriceText(int gems) const {
    const TextLabel& amount = ui().setText("card/price", gems);
    const double width = amount.textBounds().width;
    ui()["card/icon"].setX(amount.x() + width + toInt((amount.width() - width) / 2) + ICON_GAP);
}

void OfferWindowMediator::describe(Describe<OfferWindowMediator>& type) {
    type.base<WindowMediator>()
        .inject("offers", &OfferWindowMediator::offers_)
        .inject("timer", &OfferWindowMediator::timer_)
        .inject("paidItems", &OfferWindowMediator::paidItems_)
        .inject("logger", &OfferWindowMediator::logger_);
}

void OfferWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::OFFER_POPUP);
    checkout_ = kit_->create<Checkout>();
    offerView().buyController().addEventListener(TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                                 {this, &OfferWindowMediator::onBuy});
}

void OfferWindowMediator::onOpen() {
    // Checked before subscribing, so a window that has nothing to show closes without having added
    // its listeners.
    if (!canShow()) return close();
    offers_->addEventListener(Event::CHANGE, {this, &OfferWindowMediator::fill});
    timer_->addEventListener(TimerEvent::TICK, {this, &OfferWindowMediator::onTick});
    fill();
}

void OfferWindowMediator::onClose() {
    offers_->removeEventListener(Event::CHANGE, {this, &OfferWindowMediator::fill});
    timer_->removeEventListener(TimerEvent::TICK, {this, &OfferWindowMediator::onTick});
    checkout_->unwatchPrices({this, &OfferWindowMediator::fill});
}

std::optional<Checkout::Product> OfferWindowMediator::product() const {
    const Ref<PaidItem> item = paidItems_->getById(offers_->id());
    if (!item) return std::nullopt;
    return Checkout::Product{.storeId = item->id, .portalId = item->id, .price = item->price, .gems = item->itemCount};
}

// A remaining time of exactly zero already counts as ended.
bool OfferWindowMediator::isRunning() const {
    return offers_->offer() && offers_->remainingTime() > 0;
}

void OfferWindowMediator::fill() {
    if (!canShow()) return close();
    // The product has a value here because canShow has just looked it up.
    const Checkout::Product pack = *product();
    const std::string price = priceText(pack);
    OfferWindowView& window = offerView();
    kit_->localization().bind(window.headerTitle(), Texts::ACTION_UP);
    // The saving is read again whenever the text is.
    kit_->localization().bind(window.description(), Texts::ACTION_TEXT_430, {}, [this](const std::string& text) {
        return text + " " + std::to_string(offers_->economy()) + "%";
    });
    window.setPriceText(pack.gems);
    kit_->localization().bind(window.buyLabel(), Texts::ACTION_BUY);
    window.setBuyButtonPrice(price);
}

// Asking for the price also manages the subscription: while prices are awaited fill is registered,
// and the first call that finds them known removes it.
std::string OfferWindowMediator::priceText(const Checkout::Product& pack) {
    if (!checkout_->awaitsPrices()) {
        checkout_->unwatchPrices({this, &OfferWindowMediator::fill});
        return checkout_->priceText(pack);
    }
    checkout_->watchPrices({this, &OfferWindowMediator::fill});
    return {};
}

void OfferWindowMediator::onTick() {
    if (!isRunning()) return close();
    offerView().setTimerText(timer_->formatWith(offers_->remainingTime()));
}

void OfferWindowMediator::onBuy() {
    close();
    // Looked up again at the tap, so the purchase uses the record that matches the offer's present
    // id.
    if (const auto pack = product()) return checkout_->buy(*pack);
    logger_->error("product with id " + std::to_string(offers_->id()) + " not found!!!");
}

}
