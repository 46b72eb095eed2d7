/*
 * Turns taps on the tab boxes into the view's own events, and switches the looks of the tabs. It
 * decides nothing about pages: a listener to those events chooses the page, then calls back to set
 * which tab looks chosen.
 */
#include "game/view/screens/main/ui/clans/ClanView.h"

#include "game/view/touch/TouchController.h"

namespace game::view {

void ClanView::describe(Describe<ClanView>& type) {
    type.base<ScrollView>();
}

void ClanView::onSetContent() {
    for (const auto& [path, event] : {std::pair{"tabBox/tabLeftBox", TAB_LEFT},
                                      {"tabBox/tabMiddleBox", TAB_MIDDLE},
                                      {"tabBox/tabRightBox", TAB_RIGHT}}) {
        TouchController& controller = TouchController::attach(ui()[path], true, {.useScaleOffet = false});
        controller.addEventListener(TouchControllerEvent::CLICK,
                                    {this, [this, event = event] { dispatchEventWith(event, false, this); }});
    }
}

void ClanView::setNotAvailableView(const Elements& layout) {
    notAvailable_ = layout;
    addScaledChild(&layout.root());
}

void ClanView::setNotAvailableTitle(std::string_view value) const {
    notAvailableTitleTextField().setText(value);
    notAvailableTitleShadowTextField().setText(value);
}

void ClanView::enable(Elements::Path box, Elements::Path on, Elements::Path off, bool value) const {
    // Both looks are found relative to the tab's box, and one always replaces the other: for the
    // left tab, true shows tabLeftOnBox and hides tabLeftOffBox.
    const Elements tab = ui().at(box);
    tab.show(on, value);
    tab.show(off, !value);
}

void ClanView::setState(bool isUserInClan) const {
    tabLeftBox().setVisible(true);
    tabMiddleBox().setVisible(true);
    tabRightBox().setVisible(!isUserInClan);
}

}
