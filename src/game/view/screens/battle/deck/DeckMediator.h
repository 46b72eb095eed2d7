#pragma once

#include "game/view/screens/battle/deck/DeckItemView.h"
#include "game/view/screens/battle/deck/ElixirBar.h"
#include "stage/animation/Juggler.h"

namespace game::modules {
class FullScreenManager;
}

// The main screen's deck page has a mediator of the same name.
namespace game::view::battle {

/// The hand with its elixir bar, its next card and the battle screen's buttons. It announces "close" when the player
/// wants to leave.
class DeckMediator : public EventDispatcher, public IBattleHand, public IAnimatable {
public:
    DeckMediator(Elements ui, TimerManager& timer, WindowsManager& windows, FullScreenManager& fullScreen);

    Container& view() const override { return ui_.root(); }
    DisplayObject& place() const override { return ui_["place"]; }
    DeckItemView& card(int index) const override { return *cards_.at(std::size_t(index)); }
    const std::vector<Ref<DeckItemView>>& cards() const { return cards_; }

    int selectedIndex() const override { return selected_; }
    /// Null for none.
    DeckItemView* selected() const { return selected_ < 0 ? nullptr : &card(selected_); }
    void select(int index) override;

    /// Also hides the whole hand, which fades in again with the next card that it is told of.
    void resetElixir() override;
    void setElixir(int current, int total, double percent) override { elixir_->set(current, total, percent); }
    double targetValue() const { return elixir_->targetValue(); }
    void setTargetValue(double value) const { elixir_->setTargetValue(value); }
    static double fullElixirImage() { return ElixirBar::fullElixirImage(); }
    void setFullElixirImage(double progress) const { elixir_->setFullElixirImage(progress); }

    void updateCard(int index, int cardId, int cardLevel) override;
    void updateCardCost(int index, int cost) override;
    void updateCardTexture(int index, const Ref<Texture>& texture) override { card(index).setTexture(texture); }
    void visibleAt(int index, bool visible) override { card(index).setVisible(visible); }
    void hideCard(int index) { visibleAt(index, false); }
    void cardEnabled(int index, bool enabled, double needElixir, double availableElixir) override;
    void shake(bool enabled) override;

    void setTime(double seconds) override;
    void updateNext(const Ref<Texture>& texture, bool available, int cost) override;
    std::string nextCost() const { return next_.text("cost").text(); }
    void setNextCost(const std::string& text) const { next_.setText("cost", text); }

    void setAvailableRedBackground(bool extraTime) override;
    bool availableCloseButton() const { return ui_["closeButton"].visible(); }
    void setAvailableCloseButton(bool available) { ui_.show("closeButton", available); }

    void advanceTime(double seconds) override;

private:
    Elements ui_, next_;
    Weak<TimerManager> timer_;
    Ref<ElixirBar> elixir_;
    std::vector<Ref<DeckItemView>> cards_;
    int selected_ = -1;
    /// From a reset until the first card, which fades the hand in on the battle's clock.
    bool hidden_ = true;
    Ref<Tween> fadeIn_;
};

}
