#include "game/view/screens/main/ui/clans/ClanMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatMediator.h"
#include "game/view/screens/main/ui/clans/clanCreate/ClanCreateMediator.h"
#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"
#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchMediator.h"

namespace game::view {

namespace {

struct TabElements {
    Elements::Path box, title, on, off;
};

constexpr std::array<TabElements, 3> TABS{{
    {"tabBox/tabLeftBox", "tabLeftTitle", "tabLeftOnBox", "tabLeftOffBox"},
    {"tabBox/tabMiddleBox", "tabMiddleTitle", "tabMiddleOnBox", "tabMiddleOffBox"},
    {"tabBox/tabRightBox", "tabRightTitle", "tabRightOnBox", "tabRightOffBox"},
}};

}

void ClanMediator::describe(Describe<ClanMediator>& type) {
    type.base<MainUIMediator>().inject("clans", &ClanMediator::clans_).inject("user", &ClanMediator::user_);
}

ClanMediator::ClanMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND) {}

template <class Page>
Ref<ClanSubPage> ClanMediator::createPage() const {
    const Ref<ClanSubPage> page = kit_->create<Page>();
    page->initialize();
    return page;
}

void ClanMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    scene_ = kit_->build(LayoutEmbeds::CLAN_SCENE);
    setContent(scene_);
    notice_ = kit_->build(LayoutEmbeds::CLAN_NOT_AVAILABLE_SCENE);
    notice_.bind("title", Texts::CLAN_LVL_LOW);
    notice_.bind("titleShadow", Texts::CLAN_LVL_LOW);
    view().addScaledChild(&notice_.root());

    list_ = createPage<ClanListMediator>();
    create_ = createPage<ClanCreateMediator>();
    search_ = createPage<ClanSearchMediator>();
    chat_ = createPage<ClanChatMediator>();
    for (size_t i = 0; i < TABS.size(); ++i)
        scene_.button(TABS[i].box, {this, [this, i] { selectTab(i); }});

    clans_->addEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ClanMediator::applyMembership});
    user_->addEventListener(UserEvent::LEVEL_CHANGE, {this, &ClanMediator::applyLevel});
    applyLevel();
    applyMembership();
}

std::vector<ClanMediator::Tab> ClanMediator::tabs() const {
    if (clans_->inClan()) return {{Texts::CLANS_CHAT, chat_}, {Texts::CLANS_SEARCH, search_}};
    return {{Texts::CLANS, list_}, {Texts::CLANS_CREATE, create_}, {Texts::CLANS_SEARCH, search_}};
}

void ClanMediator::applyLevel() const {
    scene_.show({}, user_->availableClans());
    notice_.show({}, !user_->availableClans());
}

void ClanMediator::applyMembership() const {
    const std::vector<Tab> offered = tabs();
    for (size_t i = 0; i < TABS.size(); ++i) {
        scene_.show(TABS[i].box, i < offered.size());
        if (i < offered.size()) scene_.at(TABS[i].box).bind(TABS[i].title, offered[i].title);
    }
    selectTab(0);
}

void ClanMediator::selectTab(size_t index) const {
    const std::vector<Tab> offered = tabs();
    // The third tab can vanish under a finger.
    if (index >= offered.size()) return;
    for (size_t i = 0; i < TABS.size(); ++i) {
        scene_.at(TABS[i].box).show(TABS[i].on, i == index);
        scene_.at(TABS[i].box).show(TABS[i].off, i != index);
    }
    Container &content = scene_.box("content"), &page = offered[index].page->view();
    if (page.parent() != &content) {
        content.cutAll();
        content.insert(&page);
    }
    kit_->play(Sounds::SOUND_SELECT_ITEM);
}

}
