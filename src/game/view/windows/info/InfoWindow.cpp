#include "game/view/windows/info/InfoWindow.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/items/ItemValidatorManager.h"
#include "game/records/CardRecord.h"
#include "game/view/ViewContext.h"
#include "game/view/kit/PriceRow.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/info/InfoData.h"

namespace game::view {

namespace {

constexpr double SECTION_GAP = 26, BUTTON_GAP = 40, BOTTOM_MARGIN = 76;

}

void InfoWindowView::setExperience(int experience) {
    ui().show("experience", experience > 0);
    ui().setText("experience/value", experience);
}

void InfoWindowView::setPrice(int price, int golds) {
    const Elements row = ui().at("buttonsBox/upgrade/price");
    centreIconAndText(row.box({}), row["icon"], row.setPrice("value", price, golds));
}

void InfoWindowView::setButtons(bool visibleUpgrade, bool availableUpgrade, bool availableUse) {
    const Elements box = ui().at("buttonsBox");
    upgradeButton().setSaturated(availableUpgrade);
    Container::Children shown;
    for (const auto& [name, visible] : {std::pair{"upgrade", visibleUpgrade}, {"use", availableUse}}) {
        box.show(name, visible);
        if (visible) shown.push_back(&box[name]);
    }
    box.show({}, !shown.empty());
    HorizontalLayoutSupport(BUTTON_GAP, AlignLayout::CENTER, AlignLayout::NONE)
        .validate(shown, box.box({}).contentWidth(), NaN);
}

void InfoWindowView::fitAround(double propertiesHeight) {
    double bottom = ui()["layout"].y() + propertiesHeight;
    for (const Elements::Path name : {"experience", "buttonsBox"}) {
        DisplayObject& section = ui()[name];
        if (!section.visible()) continue;
        section.setY(bottom + SECTION_GAP);
        bottom = section.y() + section.height();
    }
    DisplayObject& frame = ui()["frame"];
    frame.setHeight(bottom + BOTTOM_MARGIN - frame.y());
    ui().box({}).setContentHeight(bottom + BOTTOM_MARGIN);
    updateContent();
}

void InfoWindowMediator::describe(Describe<InfoWindowMediator>& type) {
    using Self = InfoWindowMediator;
    type.base<WindowMediator>()
        .inject("cards", &Self::cards_)
        .inject("records", &Self::records_)
        .inject("upgrades", &Self::upgrades_)
        .inject("decks", &Self::decks_)
        .inject("purse", &Self::purse_)
        .inject("validator", &Self::validator_)
        .inject("notifications", &Self::notifications_)
        .inject("viewContext", &Self::viewContext_);
}

Ref<InfoData> InfoWindowMediator::infoData() const {
    return data<InfoData>();
}

void InfoWindowMediator::onMediate() {
    createWindow(LayoutEmbeds::WINDOW_CARD_INFO);
    setCloseButton(ui()["close"]);
    picture_ = kit_->create<InfoCard>(ui().at("card"));
    properties_ = InfoProperties(ui().at("layout"));

    ui().bind("rarityTitle", Texts::CARD_TYPE);
    ui().bind("typeTitle", Texts::TYPE);
    ui().bind("experience/upgradeLabel", Texts::UPGRADE_EXP);
    ui().bind("buttonsBox/upgrade/title", Texts::UPGRADE);
    ui().bind("buttonsBox/use/title", Texts::USE);
    ui().button("buttonsBox/upgrade", {this, &InfoWindowMediator::onUpgrade});
    ui().button("buttonsBox/use", {this, &InfoWindowMediator::onUse});
    kit_->toolTips().bind(ui()["experience"], Texts::EXP, {}, false, false);
}

void InfoWindowMediator::onOpen() {
    const Ref<InfoData> shown = infoData();
    const Ref<CardRecord> record = shown ? records_->getById(shown->id) : nullptr;
    if (!record) return close();

    const int level = shown->level == 0 ? 1 : shown->level;
    picture_->update(record->id, ShopItemType::CARD, shown->upgradeAvailable);
    fillTexts(*record, level);
    fillActions(*record, level, shown->upgradeAvailable);
    const bool showGains = shown->upgradeAvailable && hasCopiesForNext(*record, level);
    infoView().fitAround(properties_.update(*record, level, showGains));
}

void InfoWindowMediator::fillTexts(const CardRecord& record, int level) const {
    view().setTitle(formatString("{0}, {1}: {2}", localize(record.name), localize(Texts::LVL_S), level));
    ui().bind("rarityValue", CardType::getLocalizationKey(record.cardType))
        .setColor(CardType::getColor(record.cardType));
    ui().bind("typeValue", ActorType::getLocalizationKey(record.actorType));
    ui().bind("description", record.description);
}

void InfoWindowMediator::fillActions(const CardRecord& record, int level, bool offered) {
    availableUpgrade_ = cards_->availableToUpgrade(record.id);
    price_ = record.availableToUpgrade(level) ? upgrades_->getGold(record.cardType, nextLevel(level)) : 0;
    const bool owned = offered && cards_->isOpened(record.id);

    InfoWindowView& window = infoView();
    window.setExperience(offered && availableUpgrade_ ? upgrades_->getExperience(record.cardType, nextLevel(level))
                                                      : 0);
    window.setPrice(price_, purse_->golds());
    window.setButtons(owned, availableUpgrade_, owned && !decks_->inCurrentDeck(record.id));
}

bool InfoWindowMediator::hasCopiesForNext(const CardRecord& record, int level) const {
    return record.availableToUpgrade(level) &&
           cards_->getCard(record.id)->count >= upgrades_->getCardCount(record.cardType, nextLevel(level));
}

void InfoWindowMediator::onUpgrade() {
    if (!availableUpgrade_) return notifications_->error(Texts::ENOUGH_CARDS);
    const int cardId = infoData()->id, price = price_;
    dispatchEventWith(Event::TRIGGERED);
    close();
    validator_->validate(ItemType::GOLD, price, {this, [this, cardId] { cards_->upgradeCard(cardId); }});
}

void InfoWindowMediator::onUse() {
    const int cardId = infoData()->id;
    close();
    viewContext_->load<DeckMediator>()->spaw(cardId);
}

}
