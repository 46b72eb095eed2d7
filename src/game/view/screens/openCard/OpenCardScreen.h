#pragma once

#include "game/managers/cards/CardLevelManagerBehaviour.h"
#include "game/view/ContentView.h"
#include "game/view/kit/RowList.h"

#include <deque>

namespace game::managers {
struct CardLevelChange;
}

namespace game::records {
struct CardRecord;
}

namespace game::view {

/// A property that the new level has raised: its former value, and the rise.
class OpenCardProperty : public ListRow {
public:
    static constexpr double OFFSET = 6;

    using ListRow::ListRow;

    void show(const CardLevelChange& change, int index) const;
};

class OpenCardView : public ScreenView {
public:
    OpenCardView();
    ~OpenCardView() override;

    void setCard(const CardRecord& card, int level);
    /// The bar of copies held against those needed; animated, it fills from nothing.
    void setProgress(int current, int total, bool animate = false);
    void setDefaults() { setProgress(0, 1); }

private:
    void onSetContent() override;
    void showProgress(double value) const;

    Ref<Tween> fill_, shine_;
    double fullWidth_ = 0;
    int total_ = 1, scaleEnd_ = 1;
};

/// Presents each card that was found or upgraded, until a tap asks for the next.
class OpenCardMediator : public IMediator, public IOpenCardMediator {
public:
    static void describe(Describe<OpenCardMediator>& type);

    static constexpr double PROPERTY_HEIGHT = 97, GAP = 58;

    void mediate(Object& target) override;
    void unmediate() override;

    void enqueue(int cardId) override;

private:
    void setCard(int id);
    void setProperties(const std::vector<CardLevelChange>& changes);
    void onTap();

    Weak<ViewKit> kit_;
    Weak<CardManager> cards_;
    Weak<CardRecordMap> records_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<CardPropertiesManager> properties_;
    Weak<CardLevelManagerBehaviour> behaviour_;
    Weak<OpenCardView> view_;
    RowList<OpenCardProperty> rows_;
    /// The first is the one on the screen.
    std::deque<int> queue_;
};

}
