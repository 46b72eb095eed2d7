/*
 * Builds the clan page in mediate, then keeps it in step with tab taps and manager events. The
 * view turns a tap into a tab event, the matching select method picks a sub-page by isUserInClan_,
 * and select swaps that page into the content box. The sub-pages are created up front and kept, so
 * a switch only moves views, and a hidden page can still take new data. Level and membership are
 * applied once at the end of mediate, and from then on by their listeners.
 */
#include "game/view/screens/main/ui/clans/ClanMediator.h"

#include "game/managers/clans/ClanManager.h"
#include "game/managers/user/UserManager.h"
#include "game/view/screens/main/ui/clans/chat/ClanChatMediator.h"
#include "game/view/screens/main/ui/clans/clanCreate/ClanCreateMediator.h"
#include "game/view/screens/main/ui/clans/clanList/ClanListMediator.h"
#include "game/view/screens/main/ui/clans/clanSearch/ClanSearchMediator.h"

namespace game::view {

void ClanMediator::describe(Describe<ClanMediator>& type) {
    type.base<MainUIMediator>().inject("clans", &ClanMediator::clans_).inject("user", &ClanMediator::user_);
}

ClanMediator::ClanMediator() : MainUIMediator(LayoutEmbeds::MAIN_SCANE_ITEM_BACKGROUND) {}

// Defined here, where the sub-page types held by the Ref members are complete; the header only
// forward-declares them.
ClanMediator::~ClanMediator() = default;

template <class Page>
Ref<Page> ClanMediator::createPage() const {
    // The page is injected before initialize runs, which builds its view with the injected kit and
    // managers.
    const Ref<Page> page = kit_->create<Page>();
    page->initialize();
    return page;
}

void ClanMediator::mediate(Object& target) {
    MainUIMediator::mediate(target);
    ClanView& view = clanView();
    // The tab titles, tab boxes and content box are all looked up in this layout, so it has to be
    // set before anything below touches them.
    setContent(createByLayout(LayoutEmbeds::CLAN_SCENE));
    view.setNotAvailableView(createByLayout(LayoutEmbeds::CLAN_NOT_AVAILABLE_SCENE));

    bindTabTitles();
    LocalizationManager& texts = kit_->localization();
    texts.bind(view.notAvailableTitleTextField(), Texts::CLAN_LVL_LOW);
    texts.bind(view.notAvailableTitleShadowTextField(), Texts::CLAN_LVL_LOW);

    // All of them must exist before the first select, which goes through the views of every page
    // but the chosen one.
    list_ = createPage<ClanListMediator>();
    create_ = createPage<ClanCreateMediator>();
    search_ = createPage<ClanSearchMediator>();
    chat_ = createPage<ClanChatMediator>();

    view.addEventListener(ClanView::TAB_LEFT, {this, &ClanMediator::selectLeftTab});
    view.addEventListener(ClanView::TAB_MIDDLE, {this, &ClanMediator::selectMiddleTab});
    view.addEventListener(ClanView::TAB_RIGHT, {this, &ClanMediator::selectRightTab});
    // isUserInClan_ still has its initial false here, so this shows the clan list; applyMembership
    // below chooses again by the real membership.
    selectLeftTab();

    clans_->addEventListener(ClanEvent::INITIALIZE, {this, &ClanMediator::onInitialize});
    clans_->addEventListener(ClanEvent::CHANGE_CLANS_LIST, {this, &ClanMediator::onClansList});
    clans_->addEventListener(ClanEvent::CHANGE_CLANS_LIST_SEARCH, {this, &ClanMediator::onClansListSearch});
    clans_->addEventListener(ClanEvent::CHANGE_USER_CLAN_INFO, {this, &ClanMediator::applyMembership});
    for (Container* tab : {&view.tabLeftBox(), &view.tabMiddleBox(), &view.tabRightBox()})
        kit_->toolTips().bind(*tab);
    user_->addEventListener(UserEvent::LEVEL_CHANGE, {this, &ClanMediator::applyLevel});

    applyLevel();
    applyMembership();
    list_->updateContent(clans_->clansList());
}

void ClanMediator::bindTabTitles() const {
    LocalizationManager& texts = kit_->localization();
    const ClanView& view = clanView();
    texts.bind(view.tabLeftTitle(), isUserInClan_ ? Texts::CLANS_CHAT : Texts::CLANS);
    texts.bind(view.tabMiddleTitle(), isUserInClan_ ? Texts::CLANS_SEARCH : Texts::CLANS_CREATE);
    // The right tab is hidden from a member, so its title needs no text then. A member reads chat
    // and search; anyone else reads clans, create and search.
    if (!isUserInClan_) texts.bind(view.tabRightTitle(), Texts::CLANS_SEARCH);
}

void ClanMediator::applyLevel() const {
    // The content and the notice are shown in turn: exactly one of them is visible after this.
    const bool available = user_->availableClans();
    content().show({}, available);
    clanView().notAvailableView().setVisible(!available);
}

void ClanMediator::applyMembership() {
    // The flag comes first, because the titles and the choice of the left page below both read it.
    isUserInClan_ = clans_->inClan();
    clanView().setState(isUserInClan_);
    bindTabTitles();
    selectLeftTab();
}

void ClanMediator::selectLeftTab() {
    isUserInClan_ ? select(*chat_, ClanScreenState::CLAN_CHAT) : select(*list_, ClanScreenState::CLAN_LIST);
    clanView().setTabLeftEnable(true);
    clanView().setTabMiddleEnable(false);
    clanView().setTabRightEnable(false);
}

void ClanMediator::selectMiddleTab() {
    // The same search page serves both layouts: a member finds it under the middle tab, anyone
    // else under the right one.
    isUserInClan_ ? select(*search_, ClanScreenState::CLAN_SEARCH) : select(*create_, ClanScreenState::CLAN_CREATE);
    clanView().setTabLeftEnable(false);
    clanView().setTabMiddleEnable(true);
    clanView().setTabRightEnable(false);
}

void ClanMediator::selectRightTab() {
    select(*search_, ClanScreenState::CLAN_SEARCH);
    clanView().setTabLeftEnable(false);
    clanView().setTabMiddleEnable(false);
    clanView().setTabRightEnable(true);
}

void ClanMediator::select(ClanSubPage& page, const ClanScreenState& state) {
    // The other pages leave the content box but are not destroyed, so they come back as they were
    // left.
    for (ClanSubPage* other :
         std::initializer_list<ClanSubPage*>{list_.get(), create_.get(), search_.get(), chat_.get()})
        if (other != &page) other->view().cutFromParent();
    clanView().contentBox().insert(&page.view());
    // Only the address is kept, so the state must outlive this page, as the static constants of
    // ClanScreenState do.
    state_ = &state;
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

void ClanMediator::onInitialize() const {
    create_->InitialazeCommandHandler();
}

void ClanMediator::onClansList() const {
    list_->updateContent(clans_->clansList());
}

void ClanMediator::onClansListSearch() const {
    search_->updateContent(clans_->clansList());
}

}
