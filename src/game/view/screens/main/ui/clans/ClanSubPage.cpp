/*
 * Injects what the clan sub-pages share, and ties the focus of a text input to the lock of the
 * main screen: gaining the focus locks it, and losing the focus unlocks it again.
 */
#include "game/view/screens/main/ui/clans/ClanSubPage.h"

#include "game/managers/clans/ClanManager.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

void ClanSubPage::describe(Describe<ClanSubPage>& type) {
    type.base<EventDispatcher>()
        .inject("kit", &ClanSubPage::kit_)
        .inject("clans", &ClanSubPage::clans_)
        .inject("mainScreen", &ClanSubPage::mainScreen_);
}

void ClanSubPage::holdPagerFor(TextEntry& input) {
    input.addEventListener(TextEntry::FOCUS_IN, {this, &ClanSubPage::onFocusIn});
    input.addEventListener(TextEntry::FOCUS_OUT, {this, &ClanSubPage::onFocusOut});
}

void ClanSubPage::onFocusIn() {
    // Paired with the unlock in onFocusOut.
    mainScreen_->lock();
    kit_->play(Sounds::INTERFACE_CLICK_DEFAULT);
}

void ClanSubPage::onFocusOut() {
    mainScreen_->unlock();
}

}
