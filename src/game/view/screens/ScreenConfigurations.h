#pragma once

#include "game/Prelude.h"

namespace game::managers {
class ScreenManager;
}

namespace game::view {

/// The table of screens. Their views are made now, and each mediator when its screen is first shown.
class ScreenViewConfiguration : public IConfigurable {
public:
    static void describe(Describe<ScreenViewConfiguration>& type);

    void config(IContext& context) override;

private:
    template <class Mediator, class View>
    void map(std::string_view screenId);

    Weak<ScreenManager> screenManager_;
    Weak<IMediatorContext> mediatorContext_;
};

/// Assembles the main screen, and shows it on its battle page.
class MainScreenConfiguration : public IConfigurable {
public:
    static void describe(Describe<MainScreenConfiguration>& type);

    void config(IContext& context) override;

private:
    Weak<IMediatorContext> mediatorContext_;
    Weak<ScreenManager> screenManager_;
};

}
