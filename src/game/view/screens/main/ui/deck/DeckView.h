#pragma once

#include "game/view/ContentView.h"

namespace game::view {

class ScrollWrapper;

/// The deck page. A tap on one of its deck buttons dispatches "triggered", with the deck's index.
class DeckView : public ScrollView {
public:
    static void describe(Describe<DeckView>& type);

    DeckView();
    ~DeckView() override;

    /// Takes the deck buttons and their marker from that section.
    void setHeader(const Elements& header);
    /// Marks the button, if there is one of that index.
    void selectDeck(int index);

private:
    void onSetContent() override;

    Ref<ScrollWrapper> scroll_;
    std::vector<Elements> buttons_;
    Weak<DisplayObject> marker_;
    Ref<Tween> markerMove_;
};

}
