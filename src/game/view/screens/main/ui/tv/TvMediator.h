/*
 * Declares the view and the mediator of the page with other players' fights. The view finds its
 * elements by path in the current layout and reports arrow taps as events; the mediator listens to
 * them and to the TV manager, and keeps the rows.
 */
#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/ScreenFit.h"
#include "game/view/screens/main/MainUIMediator.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/journal/AttackPlaceholderMediator.h"

namespace game::view {

class ScrollerController;
class WaitingManager;

/// The page of other players' fights. A click on an arrow dispatches "onLeftButton" or "onRightButton".
class TvView : public ScrollView {
public:
    // Both names refer to string literals, so handlers may hold on to the views for as long as
    // they like.
    static constexpr std::string_view ON_LEFT_BUTTON = "onLeftButton", ON_RIGHT_BUTTON = "onRightButton";

    static void describe(Describe<TvView>& type) { type.base<ScrollView>(); }

    TvView() : ScrollView(MainScreenId::TV) {}

    // Like the accessors after it, this looks the element up on each call, so the content must be
    // set first.
    ScrollPane& scrollContainer() const { return ui().get<ScrollPane>("scrollContainer"); }
    /// The header, and then the rows.
    SpriteBox& spriteBox() const { return ui().box("scrollContainer/spriteBox"); }
    TextLabel& title() const { return ui().text("scrollContainer/spriteBox/headerBox/title"); }
    TextLabel& arena() const { return ui().text("scrollContainer/spriteBox/headerBox/arena"); }
    SpriteBox& spriteBoxLeft() const { return ui().box("scrollContainer/spriteBox/headerBox/spriteBoxLeft"); }
    SpriteBox& spriteBoxRight() const { return ui().box("scrollContainer/spriteBox/headerBox/spriteBoxRight"); }

private:
    // Fetched anew each time and not stored, so lookups follow whatever content is set.
    Elements ui() const { return contentLayout(*this); }
    void onSetContent() override;
};

/// The page of other players' fights, one arena at a time.
class TvMediator : public MainUIMediator {
public:
    static constexpr double ROW_GAP = 5;

    static void describe(Describe<TvMediator>& type);

    TvMediator();

    void mediate(Object& target) override;
    void unmediate() override;

private:
    // Holds only while the mediator's target is a TvView.
    TvView& tvView() const { return cast<TvView>(pageView()); }
    // Takes the manager's method to call, so both arrows share the same spinner and click sound.
    void step(void (TVManager::*turn)());
    // Also forwards a row's trigger to the manager, to watch that fight.
    Ref<AttackPlaceholderMediator> createRow();
    void updateContent();
    void layOutRows();

    Weak<TVManager> tv_;
    Weak<WaitingManager> waiting_;
    // Needed because rows are created by hand and must be injected one by one.
    Weak<IInjector> injector_;
    RowList<AttackPlaceholderMediator> rows_;
    VerticalLayoutSupport layout_{ROW_GAP, AlignLayout::CENTER, AlignLayout::NONE};
    // Not owned here; set in mediate, and brought up to date after each layout of the rows.
    Weak<ScrollerController> culling_;
};

}
