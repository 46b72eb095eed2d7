#pragma once

#include "game/view/clans/ClanSettingsForm.h"
#include "game/view/kit/ViewKit.h"
#include "stage/controls/TextEntry.h"

namespace game::view {

/// The form that founds a clan. Its elements are named after their paths in the layout, under "headerBox". A click on
/// a button dispatches its event, without data.
class ClanCreateView : public EventDispatcher, public ClanSettingsEvents {
public:
    static void describe(Describe<ClanCreateView>& type);

    /// Builds the layout and wires its buttons. Runs once, after injection.
    void initialize();
    /// Does nothing.
    void update() {}

    const Elements& content() const { return ui_; }
    /// The elements that the form's owner fills in.
    Elements headerBox() const { return ui_.at("headerBox"); }

    TextLabel& titleBoxTitle1() const { return text("titleBox/title1"); }
    TextLabel& titleBoxTitle2() const { return text("titleBox/title2"); }
    TextLabel& inputNameBoxNameLabel() const { return text("inputNameBox/nameLabel"); }
    TextEntry& inputNameBoxInputText() const { return entry("inputNameBox/inputText"); }
    TextLabel& selectBadgeBoxNameLabel() const { return text("selectBadgeBox/nameLabel"); }
    DisplayObject& selectBadgeBoxIconClanGerb() const { return element("selectBadgeBox/icon_clan_gerb"); }
    DisplayObject& selectBadgeBoxButtonBox() const { return element("selectBadgeBox/buttonBox"); }
    TextLabel& inputDescriptionBoxNameLabel() const { return text("inputDescriptionBox/nameLabel"); }
    TextEntry& inputDescriptionBoxInputText() const { return entry("inputDescriptionBox/inputText"); }
    TextLabel& clanTypeBoxNameLabel() const { return text("clanTypeBox/nameLabel"); }
    TextLabel& clanTypeBoxcountBoxValueLabel() const { return text("clanTypeBox/countBox/valueLabel"); }
    TextLabel& clanPointsBoxNameLabel() const { return text("clanPointsBox/nameLabel"); }
    TextLabel& clanPointsBoxcountBoxValueLabel() const { return text("clanPointsBox/countBox/valueLabel"); }
    TextLabel& selectLocationBoxNameLabel() const { return text("selectLocationBox/nameLabel"); }
    TextLabel& selectLocationBoxValueLabel() const { return text("selectLocationBox/valueLabel"); }
    DisplayObject& selectLocationBoxButtonBox() const { return element("selectLocationBox/buttonBox"); }
    TextLabel& createTitle() const { return text("createTitle"); }
    DisplayObject& createButton() const { return element("createButton"); }

    /// The normal look when true, and grey else.
    void setClanPointsBoxcountBoxButtonLeft(bool value) const {
        element("clanPointsBox/countBox/buttonLeft").setSaturated(value);
    }
    void setClanPointsBoxcountBoxButtonRight(bool value) const {
        element("clanPointsBox/countBox/buttonRight").setSaturated(value);
    }
    /// A name without a texture keeps the badge there is.
    void setIconClanGerb(std::string_view texture) const {
        headerBox().setTexture("selectBadgeBox/icon_clan_gerb", texture);
    }
    void setCreateButtonValue(std::string_view value) const { headerBox().setText("createButton/title", value); }
    /// 0 sets no limit.
    void setTextNameMaxChars(int count) const { inputNameBoxInputText().setMaxChars(count); }
    void setTextDescriptionMaxChars(int count) const { inputDescriptionBoxInputText().setMaxChars(count); }

private:
    DisplayObject& element(Elements::Path path) const { return headerBox()[path]; }
    TextLabel& text(Elements::Path path) const { return headerBox().text(path); }
    TextEntry& entry(Elements::Path path) const { return headerBox().get<TextEntry>(path); }

    Weak<ViewKit> kit_;
    Elements ui_;
};

}
