#pragma once

#include "game/view/ContentView.h"

namespace game::view {

/// One tab. Dispatches "triggered", with itself, for a tap.
class TabBarButton : public SpriteBox {
public:
    /// How far the selected tab rises.
    static constexpr double OFFSET = 40;

    static void describe(Describe<TabBarButton>& type);

    TabBarButton(int index, Elements content, double minWidth, double maxWidth, double height, double initY);

    int index() const { return index_; }
    const Elements& ui() const { return ui_; }
    SpriteBox& touchContainer() const { return *touchContainer_; }
    std::string title() const { return ui_.text("title").text(); }
    void setTitle(const std::string& text) { ui_.setText("title", text); }
    /// From 0, narrow and without its title, to 1, selected.
    void setFactor(double ratio);

private:
    int index_;
    Elements ui_;
    double minWidth_, maxWidth_, initY_;
    Ref<SpriteBox> touchContainer_;
};

/// The main screen's tabs. A tap dispatches "triggered" with the tab's index, and selects nothing: the selection and
/// the slider follow the pager.
class UITabBarView : public UIContent {
public:
    static void describe(Describe<UITabBarView>& type);

    UITabBarView();

    void setContent(const Ref<DisplayObject>& value) override;
    /// Stretches the background, and keeps the tabs in the middle.
    void setWidth(double width) override;

    /// By its page's id; null for any other name.
    TabBarButton* getTab(std::string_view name) const;
    /// While the selection is moving, the last request waits for it.
    void setPage(int index);
    void updateScrollPosition(double current, double max);
    /// Sets the tabs side by side, each at its present width.
    void updateTabs();
    /// How far the selection has moved from the previous tab to the current one, 0 to 1.
    double ratio() const { return ratio_; }
    void setRatio(double ratio);

private:
    void onSelected();

    Elements ui_;
    Ref<SpriteBox> row_;
    Elements slider_;
    std::vector<Ref<TabBarButton>> buttons_;
    int currentPage_, previousPage_;
    std::optional<int> waitingPage_;
    double ratio_ = 0;
    /// Made at the first selection.
    Ref<Tween> selection_;
};

}
