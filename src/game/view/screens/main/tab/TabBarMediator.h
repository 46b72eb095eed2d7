#pragma once

#include "game/view/screens/main/tab/UITabBarView.h"

namespace game::view {

/// Builds the tab bar and gives the tabs their titles.
class TabBarMediator : public IMediator {
public:
    static void describe(Describe<TabBarMediator>& type);

    void mediate(Object& target) override;
    void unmediate() override {}

    UITabBarView& view() const { return *view_; }

private:
    Weak<ViewKit> kit_;
    Weak<UITabBarView> view_;
};

}
