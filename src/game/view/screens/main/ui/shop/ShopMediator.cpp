/*
 * Builds the shop page from one layout, gives each section its part of it, and scrolls between
 * them. The sections keep their own content up to date; the mediator adds only the clock tick for
 * the daily cards. `mediate` has to run before any scrolling or access to the offer, since it
 * creates the scroll and the sections.
 */
#include "game/view/screens/main/ui/shop/ShopMediator.h"

#include "game/managers/shop/ShopManager.h"
#include "game/managers/timers/TimerManager.h"
#include "game/view/screens/main/ui/shop/ShopOffer.h"
#include "game/view/screens/main/ui/shop/ShopSections.h"
#include "game/view/widgets/Scrolling.h"

namespace game::view {

namespace {

constexpr double SCROLL_SECONDS = 1;

}

void ShopView::describe(Describe<ShopView>& type) {
    type.base<ScrollView>();
}

void ShopMediator::describe(Describe<ShopMediator>& type) {
    type.base<MainUIMediator>().inject("shop", &ShopMediator::shop_).inject("timer", &ShopMediator::timer_);
}

ShopMediator::ShopMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND) {
    vAlign = false;
}

// Defaulted here because the header only declares the section and scroll types, while destroying
// the references to them needs the full types.
ShopMediator::~ShopMediator() = default;

template <class Section>
Ref<Section> ShopMediator::createSection(const Elements& content) {
    // The section gets its part of the layout and this mediator, and is initialized only once
    // `create` has returned it, as it uses its injected managers straight away.
    const Ref<Section> section = kit_->create<Section>(content, *this);
    section->initialize();
    return section;
}

void ShopMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    timer_->addEventListener(TimerEvent::TICK, {this, &ShopMediator::onTick});

    const Elements page = createByLayout(LayoutEmbeds::SHOP), sections = page.at("scrollContainer");
    auto& pane = sections.get<ScrollPane>({});
    scroll_ = make<ScrollWrapper>(pane, ScrollWrapper::VERTICAL_LAYOUT, false);
    pane.setAutoSizeMode(ScrollPane::AutoSizeMode::Content);
    pane.setClipContent(false);
    // The page is set as content before the sections are made, and they fill themselves as they
    // are created.
    setContent(page);

    offer_ = createSection<ShopOffer>(sections.at("action"));
    news_ = createSection<ShopNews>(sections.at("news"));
    chests_ = createSection<ShopChests>(sections.at("chests"));
    gems_ = createSection<ShopGems>(sections.at("gems"));
    golds_ = createSection<ShopGolds>(sections.at("golds"));
    // From now on the sections' layout boxes pass their changes of size up to the scroll.
    pane.invalidate();
}

// The header calls this after it has turned the main screen to the shop.
void ShopMediator::natigateTo(const ShopTabId& id) const {
    ScrollPane& pane = scroll_->container();
    // Lays out what changed since the last frame, so that the section's place is the one it has now. The pane
    // stops at its end by itself.
    pane.readjustLayout();
    pane.scrollToPosition(0, sectionOf(id).contentScrollPosition(), SCROLL_SECONDS);
}

const ShopCategory& ShopMediator::sectionOf(const ShopTabId& id) const {
    if (id == ShopTabId::CHESTS) return *chests_;
    if (id == ShopTabId::GEMS) return *gems_;
    if (id == ShopTabId::GOLD) return *golds_;
    // News has no test of its own: it is the answer for any id not matched above.
    return *news_;
}

void ShopMediator::onTick() const {
    // The remaining time is written only while the page is active; after a return to it, the next
    // tick brings the text up to date.
    if (isActive()) news_->updateTime(shop_->formatedRemainingTime());
}

}
