/*
 * Assembles the main screen from its pages, header and tab bar, and afterwards passes paging and
 * locking on to the view. The pages register through addTab while mediate() requests them; view_
 * is not set yet, so they gather in pages_ and reach the view in one pass. A page that registers
 * later goes to the view directly.
 */
#include "game/view/screens/main/MainScreenMediator.h"

#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/main/tab/TabBarMediator.h"
#include "game/view/screens/main/ui/battle/BattleMediator.h"
#include "game/view/screens/main/ui/clans/ClanMediator.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/screens/main/ui/header/HeaderMediator.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "game/view/screens/main/ui/tv/TvMediator.h"

namespace game::view {

void MainScreenMediator::describe(Describe<MainScreenMediator>& type) {
    type.base<IMediator>()
        .inject("kit", &MainScreenMediator::kit_)
        .inject("mediators", &MainScreenMediator::mediators_);
}

void MainScreenMediator::mediate(Object& target) {
    // Each page queues itself as it is made, which gives it its place.
    mediators_->getObject<ShopMediator>();
    mediators_->getObject<DeckMediator>();
    mediators_->getObject<BattleMediator>();
    mediators_->getObject<ClanMediator>();
    mediators_->getObject<TvMediator>();
    mediators_->getObject<HeaderMediator>();
    const Ref<TabBarMediator> tabBar = mediators_->getObject<TabBarMediator>();

    // Set only after the pages have been requested: with view_ set earlier, addTab would add each
    // page to the view, and the loop below would add it a second time.
    view_ = cast<MainScreenView>(target);
    for (const ScrollInfo& page : pages_)
        view_->add(*page.view);
    view_->setBackground(&kit_->build(LayoutEmbeds::MAIN_SCANE_BACKGROUND)["background"]);
    view_->setTabBar(tabBar->view());
    view_->addEventListener(stage::Event::CHANGE, {this, [this] { kit_->play(Sounds::SOUND_SWITCH_SCREEN); }});
}

void MainScreenMediator::addTab(std::string_view id, MainUIMediator& mediator, ScrollView& view) {
    pages_.push_back({std::string(id), mediator, view});
    if (view_) view_->add(view);
}

MainUIMediator* MainScreenMediator::getMediator(std::string_view id) const {
    for (const ScrollInfo& page : pages_)
        if (page.id == id) return page.mediator.get();
    return nullptr;
}

MainUIMediator* MainScreenMediator::navigateTo(std::string_view id) {
    // The view throws a RangeError for an id it has no page for, so in that case the lookup below
    // is not reached.
    view_->navigateTo(id);
    return getMediator(id);
}

void MainScreenMediator::lock() {
    view_->scrollLock();
}

void MainScreenMediator::unlock() {
    view_->scrollUnlock();
}

MainScreenView& MainScreenMediator::view() const {
    return *view_;
}

}
