#pragma once

#include "game/view/screens/ScreenFit.h"

namespace game::view {

class ScrollWrapper;

/// One deck button, with its chosen look "selected" and its other look "unselected".
class DeckViewButton : public Object {
public:
    explicit DeckViewButton(Elements display) : display_(std::move(display)) {}

    Container& display() const { return display_.root(); }
    void select() const;
    void unselect() const;

private:
    Elements display_;
};

/// The deck page. A tap on one of its deck buttons dispatches "triggered", with the deck's index.
class DeckView : public ScrollView {
public:
    static void describe(Describe<DeckView>& type);

    /// Not wholly opaque, so that the page is always drawn as one layer.
    static constexpr double ALPHA = 0.99999;

    DeckView();
    ~DeckView() override;

    /// Takes the deck buttons and their marker from that section.
    void setHeader(const Elements& header);
    /// Marks the button, if there is one of that index, and moves the marker under it.
    void selectDeck(int index);
    /// The page's list lays itself out again.
    void invalidate();

    const std::vector<Ref<DeckViewButton>>& buttons() const { return buttons_; }

private:
    Elements ui() const { return contentLayout(*this); }
    void onSetContent() override;

    Ref<ScrollWrapper> scroll_;
    std::vector<Ref<DeckViewButton>> buttons_;
    Weak<DisplayObject> marker_;
    Ref<Tween> markerMove_;
    Weak<DeckViewButton> marked_;
};

}
