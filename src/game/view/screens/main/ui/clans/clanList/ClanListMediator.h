#pragma once

#include "game/records/Record.h"
#include "game/view/kit/RowList.h"
#include "game/view/screens/main/ui/clans/ClanSubPage.h"
#include "game/view/utils/LayoutSupport.h"

namespace game::net {
struct ClansListItem;
}

namespace game::view {

class ScrollerController;
class WaitingManager;

/// A clan's row: its badge, name, members and trophies. The whole row is one button; a tap dispatches "select", with
/// the row.
class ClanListItemView : public EventDispatcher {
public:
    static void describe(Describe<ClanListItemView>& type);

    static constexpr std::string_view SELECT = "select";
    /// The badge of a clan that has none.
    static constexpr std::string_view DEFAULT_BADGE = "icon_clan_gerb";

    /// Builds the row. Runs once, after injection.
    void initialize();
    void update(const ClansListItem& item);

    Container& content() const { return ui_.root(); }
    /// For the list that holds it.
    Container& view() const { return content(); }
    /// Of the clan that it shows last.
    int id() const { return id_; }
    /// Kept, not shown.
    const std::string& location() const { return location_; }
    TextLabel& name() const { return ui_.text("itemBox/name"); }
    TextLabel& count() const { return ui_.text("itemBox/count"); }
    TextLabel& trophy() const { return ui_.text("itemBox/trophy"); }
    /// A name without a texture keeps the badge there is.
    void setClanIcon(std::string_view texture) const;

private:
    Weak<ViewKit> kit_;
    Elements ui_;
    int id_ = 0;
    std::string location_;
};

/// The page of the recommended clans: a header and the rows under it, in one scroll.
class ClanListView : public Object {
public:
    static void describe(Describe<ClanListView>& type);

    /// Builds the layout. Runs once, after injection.
    void initialize();
    /// Does nothing.
    void update() {}

    const Elements& content() const { return ui_; }
    ScrollPane& scrollContainer() const { return ui_.get<ScrollPane>("scrollContainer"); }
    SpriteBox& spriteBox() const { return ui_.box("scrollContainer/spriteBox"); }
    TextLabel& headerTitle1() const { return ui_.text("scrollContainer/spriteBox/headerBox/title1"); }
    TextLabel& headerTitle2() const { return ui_.text("scrollContainer/spriteBox/headerBox/title2"); }
    TextLabel& headerTitle3() const { return ui_.text("scrollContainer/spriteBox/headerBox/title3"); }

private:
    Weak<ViewKit> kit_;
    Elements ui_;
};

/// A sub-page with rows of clans in a scroll, under whatever stands first in the rows' box. A tap on a row opens the
/// clan's window.
class ClanRowsPage : public ClanSubPage {
public:
    static void describe(Describe<ClanRowsPage>& type);

    static constexpr double ROW_GAP = 5;

    /// Refills the rows, in the list's order. The clan page hands it the list that it is to show.
    void updateContent(const RecordList<ClansListItem>& list);

protected:
    void createRows(ScrollPane& scroll, SpriteBox& box, bool windowHasBackButton);
    ScrollPane& pane() const { return *pane_; }

private:
    Ref<ClanListItemView> createRow();
    void onSelect(Event& event) const;

    Weak<WindowsManager> windows_;
    Weak<WaitingManager> waiting_;
    Weak<ScrollPane> pane_;
    Weak<SpriteBox> box_;
    Weak<ScrollerController> culling_;
    RowList<ClanListItemView> rows_;
    VerticalLayoutSupport layout_{ROW_GAP, AlignLayout::CENTER, AlignLayout::NONE};
    bool windowHasBackButton_ = false;
};

/// The clans that the server recommends. A search does not change them.
class ClanListMediator : public ClanRowsPage {
public:
    static void describe(Describe<ClanListMediator>& type);

    void initialize() override;
    /// Does nothing: the page lives for the whole run.
    void dispose() override {}

    ClanListView& view() const { return *view_; }

private:
    Ref<ClanListView> view_;
};

}
