#include "game/view/screens/main/tab/TabBarMediator.h"

#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenId.h"

namespace game::view {

namespace {

constexpr std::pair<std::string_view, Texts::Key> TITLES[] = {
    {MainScreenId::SHOP, Texts::SHOP}, {MainScreenId::DECK, Texts::CARDS}, {MainScreenId::BATTLE, Texts::BATTLE},
    {MainScreenId::CLAN, Texts::CLAN}, {MainScreenId::TV, Texts::TV},
};

}

void TabBarMediator::describe(Describe<TabBarMediator>& type) {
    type.base<IMediator>().inject("kit", &TabBarMediator::kit_);
}

void TabBarMediator::mediate(Object& target) {
    view_ = cast<UITabBarView>(target);
    view_->setContent(&kit_->build(LayoutEmbeds::MAIN_SCENE_BACKGROUND_BOTTOM_TAB_BAR).root());
    // The bar takes its layout as it was drawn: the tabs' titles and their glow under a mouse come from here.
    for (const auto& [page, title] : TITLES) {
        TabBarButton& tab = *view_->getTab(page);
        kit_->localization().bind(tab, title, "title");
        kit_->toolTips().bind(tab.touchContainer());
    }
}

}
