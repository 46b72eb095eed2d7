#pragma once

#include "game/locations/Fwd.h"
#include "game/view/windows/WindowMediator.h"
#include "game/view/windows/fightEnd/FightEndData.h"

namespace game::records {
struct ChestRecordMap;
struct ChestRecord;
}

namespace game::view {

class TouchController;

/// It dispatches "triggered" when its close button is tapped.
class FightEndWindowView : public WindowView {
public:
    static void describe(Describe<FightEndWindowView>& type);

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    void setEnemyName(const std::string& text) const { ui().setText("enemyName", text); }
    void setEnemyClanName(const std::string& text) const { ui().setText("enemyClanName", text); }
    void setPlayerName(const std::string& text) const { ui().setText("playerName", text); }
    void setPlayerClanName(const std::string& text) const { ui().setText("playerClanName", text); }
    void setVsLocalize(const std::string& text) const { ui().setText("VS", text); }
    void setTrophyText(const std::string& text) const { ui().setText("trophyContainer/trophyText", text); }
    void setTrophyValue(const std::string& text) const { ui().setText("trophyContainer/trophyValue", text); }
    void setGoldValue(const std::string& text) const;
    void setRewardText(const std::string& text) const { ui().setText("rewardContainer/rewardText", text); }
    void setChestText(const std::string& text) const;
    void setChestTexture(const Ref<Texture>& texture) const;
    std::string closeButtonLabel() const { return ui().text("closeButton/label").text(); }
    void setCloseButtonLabel(const std::string& text) const { ui().setText("closeButton/label", text); }
    /// Colours the first so many of the left, right and centre stars, and greys the rest.
    void setEnemyStars(int count);
    void setPlayerStars(int count);
    void setVisibleTrophyContainer(bool visible);
    /// A hidden container takes no room among the rewards, which show only while one of them does.
    void setVisibleCoinsContainer(bool visible);
    void setVisibleChestContainer(bool visible);

    TouchController& closeController() const { return *closeController_; }

private:
    void setStars(const std::vector<Weak<DisplayObject>>& stars, int count);
    void setVisibleReward(Elements::Path container, bool visible);

    std::vector<Weak<DisplayObject>> redStars_, blueStars_;
    Weak<TouchController> closeController_;
};

/// The result of the battle that is still loaded behind it. Closing it ends that battle.
class FightEndWindowMediator : public WindowMediator {
public:
    static void describe(Describe<FightEndWindowMediator>& type);

    FightEndWindowMediator() { setCloseByBackground(false); }

    /// A finished battle has nothing to step back to: Back leaves it, as the button does.
    void onBackKey() override { leave(); }

    /// It is opened without data, so this is mostly empty.
    Ref<FightEndData> fightData() const { return data<FightEndData>(); }
    FightEndWindowView& fightView() const { return view<FightEndWindowView>(); }

private:
    void onMediate() override;
    void onOpen() override;
    void showNames(const Location& location) const;
    void showPrizes(int fightType, const LocationFightManager& fight) const;
    void onBattleRemoved();
    void leave();

    Weak<ILocationModel> locationModel_;
    Weak<ScreenManager> screenManager_;
    Weak<ChestRecordMap> chestRecordMap_;
    Weak<UserManager> userManager_;
};

}
