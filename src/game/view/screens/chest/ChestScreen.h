#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"
#include "game/view/ContentView.h"
#include "game/view/screens/chest/BonusView.h"

namespace game::csv {
class ChestSoundCsvMap;
}

namespace game::view {

class ChestScreenView : public ScreenView {
public:
    ChestScreenView() { hAlign = vAlign = true; }

    /// From now on that element of the content spans the screen's whole width.
    void setBottomBack(DisplayObject& strip);

private:
    bool updateContentViewSize() override;

    Weak<DisplayObject> bottomBack_;
};

/// Shows what a chest or an offer's box has given, one tile after another.
class ChestScreenMediator : public IMediator {
public:
    static void describe(Describe<ChestScreenMediator>& type);

    /// The box of tiles, which is never less tall than this.
    static constexpr double CONTENT_DEFAULT_WIDTH = 1336, CONTENT_DEFAULT_HEIGHT = 1550;

    void mediate(Object& target) override;
    void unmediate() override {}

    /// The player's cards must hold the box's copies already. The screen leaves by showing the main one.
    virtual void setData(const ChestBox& box);

private:
    void fillTiles(const ChestBox& box);
    void layOutTiles() const;
    void playOpening(int chestId) const;

    Weak<ViewKit> kit_;
    Weak<ScreenManager> screens_;
    Weak<CardManager> cards_;
    Weak<CardRecordMap> cardRecords_;
    Weak<CardUpgradeRecordMap> upgrades_;
    Weak<ChestRecordMap> chestRecords_;
    Weak<ChestSoundCsvMap> chestSounds_;
    Elements ui_;
    RowList<BonusView> tiles_;
};

}
