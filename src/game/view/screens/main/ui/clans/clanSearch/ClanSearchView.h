/*
 * Gives the owner of the clan search typed access to a tree of named elements, looked up by path
 * at the time of the call. Numbers and looks go in through the setters; taps come out as events,
 * and the search text is read on demand. The view checks no range and remembers no count, so that
 * is left to its listener. initialize has to run before the accessors are used, since it fills the
 * tree they search.
 */
#pragma once

#include "game/view/kit/ViewKit.h"

namespace game::view {

/// The clan search: a text, its button, a panel of filters that folds out under them, and the results below. A
/// click on a button dispatches its event, without data; the search button's is "triggered", and it then folds the
/// panel up as its own button does.
class ClanSearchView : public EventDispatcher {
public:
    static void describe(Describe<ClanSearchView>& type);

    // A step button reports its bound and its direction, not a number: the right button of
    // fromCountBox sends "onMembersFromRight", and the listener works out the new count and writes
    // it back through the setters.
    static constexpr std::string_view ON_SHOW_ADVANCED = "onShowAdvanced", ON_HIDE_ADVANCED = "onHideAdvanced",
                                      ON_SELECT_LOCATION = "onSelectLocation",
                                      ON_MEMBERS_FROM_LEFT = "onMembersFromLeft",
                                      ON_MEMBERS_FROM_RIGHT = "onMembersFromRight",
                                      ON_MEMBERS_TO_LEFT = "onMembersToLeft", ON_MEMBERS_TO_RIGHT = "onMembersToRight",
                                      ON_POINTS_LEFT = "onPointsLeft", ON_POINTS_RIGHT = "onPointsRight",
                                      ON_CAN_JOIN = "onCanJoin";

    /// Builds the layout and wires its buttons. Runs once, after injection.
    void initialize();
    /// Does nothing.
    void update() {}

    const Elements& content() const { return ui_; }
    ScrollPane& scrollContainer() const { return ui_.get<ScrollPane>("scrollContainer"); }
    SpriteBox& spriteBox() const { return ui_.box("scrollContainer/spriteBox"); }
    // Paths given to the result start below the header: "searchButtonBox" there is
    // "headerBox/searchButtonBox" in the whole tree.
    Elements headerBox() const { return ui_.at("headerBox"); }
    /// The open panel.
    Elements advancedSearchOnBox() const { return ui_.at("headerBox/advancedSearchOnBox"); }

    // The text as the entry holds it at the time of the call; nothing is trimmed or checked here.
    std::string inputString() const;
    // Const, like the setters below, because it changes an element of the tree and no field of the
    // view.
    void setInputString(std::string_view value) const;

    TextLabel& membersFromCountValueLabel() const { return panelText("membersBox/fromCountBox/valueLabel"); }
    TextLabel& membersToCountValueLabel() const { return panelText("membersBox/toCountBox/valueLabel"); }
    TextLabel& clanPointsFromCountValueLabel() const { return panelText("clanPointsBox/fromCountBox/valueLabel"); }
    // This label and the next have no setter here, so the caller writes their text through the
    // reference.
    TextLabel& joinButtonLabel() const { return panelText("iCanJoinBox/joinButton/joinButtonLabel"); }
    TextLabel& selectLocationValueLabel() const { return panelText("selectLocationBox/valueLabel"); }
    // Writes the number as it is, 5 as "5". The caller has to bring it into range first.
    void setMembersFromCountValueLabel(int value) const { membersFromCountValueLabel().setText(std::to_string(value)); }
    void setMembersToCountValueLabel(int value) const { membersToCountValueLabel().setText(std::to_string(value)); }
    void setClanPointsFromCountValueLabel(int value) const {
        clanPointsFromCountValueLabel().setText(std::to_string(value));
    }

    // The same path is wired to an event in initialize, so a renamed element of the layout has to
    // change in both places.
    DisplayObject& membersFromCountButtonLeft() const { return panel("membersBox/fromCountBox/buttonLeft"); }
    DisplayObject& membersFromCountButtonRight() const { return panel("membersBox/fromCountBox/buttonRight"); }
    DisplayObject& membersToCountButtonLeft() const { return panel("membersBox/toCountBox/buttonLeft"); }
    DisplayObject& membersToCountButtonRight() const { return panel("membersBox/toCountBox/buttonRight"); }
    DisplayObject& clanPointsFromCountButtonLeft() const { return panel("clanPointsBox/fromCountBox/buttonLeft"); }
    DisplayObject& clanPointsFromCountButtonRight() const { return panel("clanPointsBox/fromCountBox/buttonRight"); }
    /// The normal look when true, and grey else.
    void setMembersFromCountButtonLeft(bool value) const { membersFromCountButtonLeft().setSaturated(value); }
    // Sets the look and leaves the button's handler wired, so the listener has to deal with a step
    // past the end of the range itself.
    void setMembersFromCountButtonRight(bool value) const { membersFromCountButtonRight().setSaturated(value); }
    void setMembersToCountButtonLeft(bool value) const { membersToCountButtonLeft().setSaturated(value); }
    void setMembersToCountButtonRight(bool value) const { membersToCountButtonRight().setSaturated(value); }
    void setClanPointsFromCountButtonLeft(bool value) const { clanPointsFromCountButtonLeft().setSaturated(value); }
    void setClanPointsFromCountButtonRight(bool value) const { clanPointsFromCountButtonRight().setSaturated(value); }

private:
    // This and hideAdvanced swap the two boxes first and dispatch afterwards, so that a listener
    // finds the page in its new state.
    void showAdvanced();
    void hideAdvanced();
    void search();
    TextLabel& panelText(Elements::Path path) const { return advancedSearchOnBox().text(path); }
    DisplayObject& panel(Elements::Path path) const { return advancedSearchOnBox()[path]; }

    Weak<ViewKit> kit_;
    // Filled by initialize; the lookups of this class all start from it.
    Elements ui_;
};

}
