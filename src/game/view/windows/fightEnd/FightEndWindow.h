#pragma once

#include "game/locations/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::records {
struct ChestRecordMap;
struct ChestRecord;
}

namespace game::view {

/// It dispatches "triggered" when its button is tapped.
class FightEndWindowView : public WindowView {
public:
    struct Side {
        /// Null for a player whom the fight does not name.
        const PlayerFightInfo* player;
        int stars;
    };

    /// What is absent is not shown, and leaves no gap.
    struct Prizes {
        std::optional<int> trophies, gold;
        Ref<ChestRecord> chest;
    };

    using WindowView::WindowView;

    void showSides(const Side& player, const Side& enemy);
    void showPrizes(const Prizes& prizes);

private:
    void onSetContent() override;
    void showSide(const Side& side, const std::string& who, const std::string& starName);
    void stackSections();
};

/// The result of the battle that is still loaded behind it. Closing it ends that battle.
class FightEndWindowMediator : public WindowMediator {
public:
    static void describe(Describe<FightEndWindowMediator>& type);

    void onBackKey() override { leave(); }

private:
    void onMediate() override;
    void onOpen() override;
    FightEndWindowView::Prizes prizesOf(const Location& location) const;
    void onBattleRemoved();
    void leave();

    Weak<ILocationModel> locationModel_;
    Weak<ScreenManager> screenManager_;
    Weak<ChestRecordMap> chestRecordMap_;
    Weak<UserManager> userManager_;
};

}
