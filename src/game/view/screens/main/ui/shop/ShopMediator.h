#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/screens/main/ui/shop/ShopIds.h"

namespace game::view {

class ScrollWrapper;
class ShopCategory;
class ShopNews;
class ShopOffer;

class ShopView : public ScrollView {
public:
    static void describe(Describe<ShopView>& type);

    ShopView() : ScrollView("shop") {}
};

/// The shop page: one scroll with the offer, the daily cards, the chests, the gem packs and the gold packs.
class ShopMediator : public MainUIMediator {
public:
    static void describe(Describe<ShopMediator>& type);

    ShopMediator();
    ~ShopMediator() override;

    void mediate(Object& target) override;

    /// Scrolls to a section. It does not turn the main screen to this page.
    void natigateTo(const ShopTabId& id) const;

    ShopOffer& offer() const { return *offer_; }

private:
    template <class Section>
    Ref<Section> createSection(const Elements& content);
    const ShopCategory& sectionOf(const ShopTabId& id) const;
    void onTick() const;

    Weak<ShopManager> shop_;
    Weak<TimerManager> timer_;
    Ref<ScrollWrapper> scroll_;
    Ref<ShopOffer> offer_;
    Ref<ShopNews> news_;
    Ref<ShopCategory> chests_, gems_, golds_;
};

}
