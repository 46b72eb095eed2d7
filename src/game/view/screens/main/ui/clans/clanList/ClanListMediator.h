#pragma once

#include "game/records/Record.h"
#include "game/view/kit/ScrollList.h"
#include "game/view/screens/main/ui/clans/ClanSubPage.h"

namespace game::net {
struct ClansListItem;
}

namespace game::view {

/// A clan's row. Its key is the clan's id.
class ClanListItemView : public ChoiceRow<int> {
public:
    using ChoiceRow::ChoiceRow;

    void update(const Ref<ClansListItem>& clan);
};

/// A sub-page with clans in its "scrollContainer". A tap on one opens the clan's window.
class ClanRowsPage : public ClanSubPage {
public:
    static void describe(Describe<ClanRowsPage>& type);

    /// Refills the rows, in the list's order. The clan page hands it the list that it is to show.
    void updateContent(const RecordList<ClansListItem>& list);

protected:
    void createRows(bool windowHasBackButton);
    ScrollPane& pane() const { return rows_.pane(); }

private:
    Weak<WindowsManager> windows_;
    ScrollList<ClanListItemView> rows_;
};

/// The clans that the server recommends. A search does not change them.
class ClanListMediator : public ClanRowsPage {
public:
    static void describe(Describe<ClanListMediator>& type);

    void initialize() override;
};

}
