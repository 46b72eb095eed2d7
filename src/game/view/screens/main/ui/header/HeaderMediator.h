#pragma once

#include "game/managers/Fwd.h"
#include "game/view/ContentView.h"
#include "stage/animation/Tween.h"

namespace game::view {

class BubbleManager;
class MainScreenMediator;
class ShopTabId;

class UIHeader : public UIContent {
public:
    UIHeader();
};

/// Hangs the header on the main screen once its mediator has built it.
class HeaderProvider : public ScreenViewProvider {
public:
    static void describe(Describe<HeaderProvider>& type) { type.base<ScreenViewProvider>(); }

    HeaderProvider(const Ref<UIHeader>& view, ScreenView& mainScreen);

    void provide(Object& mediator, const Class* expected) override;
    void unProvide() override;

private:
    Weak<UIHeader> header_;
    Weak<ScreenView> mainScreen_;
};

/// The player's level, experience, gold and gems, which run to each new value.
class HeaderMediator : public IMediator {
public:
    /// The run of the gold and gem counters, in seconds.
    static constexpr double ANIMATION_TIME = 0.5;

    static void describe(Describe<HeaderMediator>& type);

    void mediate(Object& target) override;
    void unmediate() override {}

    // What the counters show; their tweens drive them.
    int goldCurrentValue() const { return gold_.shown; }
    void setGoldCurrentValue(double value);
    int gemCurrentValue() const { return gems_.shown; }
    void setGemCurrentValue(double value);
    int experienceCurrentValue() const { return experience_.shown; }
    /// Below the level's band the text and the bar keep what they show.
    void setExperienceCurrentValue(double experience);

private:
    struct Counter {
        int shown = 0;
        Ref<Tween> run = make<Tween>();
    };

    void wireButtons();
    void explainOnTap(Elements::Path button, Elements::Path anchor, const char* toolTip, const char* help);
    void openShop(const ShopTabId& section) const;

    void refresh();
    void refreshLevel();
    void refreshExperience();
    void runPurse(Counter& counter, int amount, void (HeaderMediator::*show)(double));

    Weak<ViewKit> kit_;
    Weak<MainScreenMediator> mainScreen_;
    Weak<ItemManager> items_;
    Weak<UserManager> user_;
    Weak<ExperiencePerLevelRecordMap> experienceLevels_;
    Weak<BubbleManager> bubbles_;

    Elements ui_;
    Counter gold_, gems_, experience_;
    double fullBarWidth_ = 0;
};

}
