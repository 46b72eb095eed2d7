#pragma once

#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/MainScreenId.h"

namespace game::view {

/// The clan page: three tabs over a box for one sub-page, and beside them the notice of a level too low for clans.
/// A tap on a tab dispatches "tabLeft", "tabMiddle" or "tabRight", with the view.
class ClanView : public ScrollView {
public:
    static void describe(Describe<ClanView>& type);

    static constexpr std::string_view TAB_LEFT = "tabLeft", TAB_MIDDLE = "tabMiddle", TAB_RIGHT = "tabRight";

    ClanView() : ScrollView(MainScreenId::CLAN) { hAlign = vAlign = true; }

    /// Scaled and centred like the content.
    void setNotAvailableView(const Elements& layout);
    /// Into the title and its shadow.
    void setNotAvailableTitle(std::string_view value) const;
    TextLabel& notAvailableTitleTextField() const { return notAvailable_.text("title"); }
    TextLabel& notAvailableTitleShadowTextField() const { return notAvailable_.text("titleShadow"); }
    Container& notAvailableView() const { return notAvailable_.root(); }

    TextLabel& tabLeftTitle() const { return ui().text("tabBox/tabLeftBox/tabLeftTitle"); }
    TextLabel& tabMiddleTitle() const { return ui().text("tabBox/tabMiddleBox/tabMiddleTitle"); }
    TextLabel& tabRightTitle() const { return ui().text("tabBox/tabRightBox/tabRightTitle"); }
    Container& tabLeftBox() const { return ui().get<Container>("tabBox/tabLeftBox"); }
    Container& tabMiddleBox() const { return ui().get<Container>("tabBox/tabMiddleBox"); }
    Container& tabRightBox() const { return ui().get<Container>("tabBox/tabRightBox"); }
    SpriteBox& contentBox() const { return ui().box("content"); }

    /// The tab's "on" look when true, and its "off" look else.
    void setTabLeftEnable(bool value) const { enable("tabBox/tabLeftBox", "tabLeftOnBox", "tabLeftOffBox", value); }
    void setTabMiddleEnable(bool value) const {
        enable("tabBox/tabMiddleBox", "tabMiddleOnBox", "tabMiddleOffBox", value);
    }
    void setTabRightEnable(bool value) const { enable("tabBox/tabRightBox", "tabRightOnBox", "tabRightOffBox", value); }
    /// A member has no right tab.
    void setState(bool isUserInClan) const;

protected:
    void onSetContent() override;

private:
    Elements ui() const { return contentLayout(*this); }
    void enable(Elements::Path box, Elements::Path on, Elements::Path off, bool value) const;

    Elements notAvailable_;
};

}
