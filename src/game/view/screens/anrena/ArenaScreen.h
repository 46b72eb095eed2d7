#pragma once

#include "game/managers/Fwd.h"
#include "game/view/ContentView.h"
#include "game/view/kit/RowList.h"

namespace game::records {
struct ArenaRecord;
struct CardRecord;
}

namespace game::view {

class NotificationManager;

class ArenaScreenView : public ScreenView {
protected:
    bool updateContentViewSize() override;
};

/// One arena of the list, with the cards that are first found there. It holds the row; what the list shows is its
/// `content`, never itself.
class ArenaPlaceholder : public Container {
public:
    static void describe(Describe<ArenaPlaceholder>& type);

    /// Builds the row. Once, after injection.
    void initialize();
    /// Once, after `initialize`.
    void setData(const Ref<ArenaRecord>& record);
    const Ref<ArenaRecord>& recordData() const { return record_; }
    int level() const { return level_; }
    const Elements& ui() const { return ui_; }
    /// What the list holds.
    Container& content() const { return ui_.root(); }
    /// An arena that is not reached yet is grey, and its cards only tell where they are found.
    void setAvailable(bool available);
    void setMyArena(bool mine) const { ui().show("myArenaTitle", mine); }

private:
    void addCard(const CardRecord& card);
    void layOutCards() const;
    void onCardTap(int cardId) const;

    Weak<ViewKit> kit_;
    Weak<ArenaManager> arenas_;
    Weak<CardRecordMap> cardRecords_;
    Weak<WindowsManager> windows_;
    Weak<NotificationManager> notifications_;
    Elements ui_;
    Ref<ArenaRecord> record_;
    int level_ = 0;
    bool available_ = false;
};

/// The list of all arenas, which opens at the player's own.
class ArenaMediator : public IMediator {
public:
    static void describe(Describe<ArenaMediator>& type);

    void mediate(Object& target) override;
    void unmediate() override {}

private:
    void createRows();
    void stack();
    void refresh();
    void onShown();

    Weak<ViewKit> kit_;
    Weak<ArenaManager> arenas_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<ScreenManager> screens_;
    Elements ui_;
    std::vector<Ref<ArenaPlaceholder>> rows_;
};

}
