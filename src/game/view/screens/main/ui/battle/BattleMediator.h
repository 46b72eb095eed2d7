#pragma once

#include "game/managers/Fwd.h"
#include "game/view/screens/main/MainUIMediator.h"

namespace game::managers {
struct ScreenEvent;
}
namespace game::modules {
class FullScreenManager;
}

namespace game::view {

class BubbleManager;
class CrownChestMediator;
class FreeChestsMediator;
class MainBattleChestMediator;
class StarCrownMediator;

class BattleView : public ScrollView {
public:
    static void describe(Describe<BattleView>& type) { type.base<ScrollView>(); }

    BattleView() : ScrollView(MainScreenId::BATTLE) {}

protected:
    bool updateContentViewSize() override;
};

/// How many of the training fights are won.
class TrainingBoxMediator : public Object {
public:
    explicit TrainingBoxMediator(Elements container);

    void setVisible(bool visible) const { ui_.show({}, visible); }
    void updateData(int trainingCountWin, int trainingCountMax) const;
    /// The bar is that share of its background, and empty for no win.
    void setProgressValue(int value, int valueMax) const;

private:
    Elements ui_;
};

/// The page that the game starts on: the player, his arena, his chests and the way into battle.
class BattleMediator : public MainUIMediator {
public:
    static void describe(Describe<BattleMediator>& type);

    BattleMediator();
    ~BattleMediator() override;

    void mediate(Object& target) override;

private:
    void createParts();
    void wireButtons();
    void listen();

    void showPlayer();
    void showName();
    void showRating();
    void showArena();
    void showTraining();
    void startBattle();

    void takeCrownBaseline();
    void onScreenChange(ScreenEvent& event);

    Weak<ServerRequest> request_;
    Weak<ScreenManager> screens_;
    Weak<WindowsManager> windows_;
    Weak<UserManager> user_;
    Weak<ArenaManager> arena_;
    Weak<ArenaRecordMap> arenaRecords_;
    Weak<ChestBoxManager> chests_;
    Weak<CrownChestManager> crowns_;
    Weak<ClanManager> clans_;
    Weak<BubbleManager> bubbles_;
    Weak<FullScreenManager> fullScreen_;

    Ref<MainBattleChestMediator> chestRow_;
    Ref<FreeChestsMediator> freeChests_;
    Ref<CrownChestMediator> crownChest_;
    Ref<TrainingBoxMediator> training_;
    Ref<StarCrownMediator> stars_;
    std::string lastScreenId_;
    /// The crowns for which no star has to fly.
    int crownBaseline_ = -1;
};

}
