/*
 * Runs the player's hand: it passes the battle's news to the card views, the elixir bar and the
 * next-card panel, and reports selection and closing as events. A reset hides the hand, and the
 * first card after it starts a fade. That fade and the bar's spring move only through advanceTime,
 * while the cards shake on the interface's juggler.
 */
#include "game/view/screens/battle/deck/DeckMediator.h"

#include "game/application/Environment.h"
#include "game/managers/timers/TimerManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/fullscreens/FullScreenManager.h"
#include "game/view/kit/ViewKit.h"
#include "stage/animation/Tween.h"

namespace game::view::battle {

namespace {

constexpr double FADE_IN_TIME = 1;

}

DeckMediator::DeckMediator(Elements ui, TimerManager& timer, WindowsManager& windows, FullScreenManager& fullScreen)
    : ui_(std::move(ui)), next_(ui_.at("next")), timer_(timer), elixir_(make<ElixirBar>(ui_.at("elixir"))),
      fadeIn_(make<Tween>()) {
    ui_.button("closeButton", {this, [this] { dispatchEventWith(Event::CLOSE); }});
    ui_.button("left/settingButton", {&windows, [&windows] { windows.open(WindowId::SETTINGS); }});
    // No handler is given here, because the full-screen manager is bound to the button just below.
    ui_.button("left/fullScreenButton", nullptr);
    ui_.show("left/fullScreenButton", !Environment::isMobile());
    fullScreen.bind(ui_["left/fullScreenButton"]);

    next_.bind("nextTitle", Texts::NEXT);
    setAvailableRedBackground(false);
    // Indexes start at 0 but the layout's names at 1, so index 0 is "card1".
    for (int index = 0; index < SLOTS; ++index)
        cards_.push_back(make<DeckItemView>(index, ui_.at("card" + std::to_string(index + 1)), ui_.kit().juggler()));
    resetElixir();
}

// A negative index clears the selection. Going from 2 to -1 lowers card 2, hides the cost marker
// and sends -1. The index is stored before the marker is set, since selected() reads it, and the
// event goes last, so listeners find the new state.
void DeckMediator::select(int index) {
    if (index == selected_) return;
    if (selected()) selected()->unselect();
    if (index >= 0) card(index).select();
    selected_ = index;
    elixir_->markCost(selected() ? std::optional(selected()->cost()) : std::nullopt);
    dispatchEventWith(Event::TRIGGERED, false, index);
}

void DeckMediator::resetElixir() {
    elixir_->reset();
    hidden_ = true;
    view().setAlpha(0);
    // An empty tween run to its end replaces any fade still under way, which would otherwise go on
    // raising the alpha. It also counts as complete, so advanceTime leaves it alone.
    fadeIn_->reset(0).advanceTime(1);
}

void DeckMediator::updateCard(int index, int cardId, int cardLevel) {
    card(index).setCard(cardId, cardLevel);
    // Only the first card after a reset gets past this line; later ones just change their slot.
    // The hand takes no touches until the fade has finished, so it needs advanceTime to be called
    // to become usable.
    if (!std::exchange(hidden_, false)) return;
    view().setTouchable(false);
    fadeIn_->reset(view(), FADE_IN_TIME).fadeTo(1).onComplete({this, [this] { view().setTouchable(true); }});
}

void DeckMediator::updateCardCost(int index, int cost) {
    // A mirror's price changes while it waits in the hand.
    if (index == selected_ && cost != card(index).cost()) elixir_->markCost(cost);
    // Stored last, because the test above compares with the old cost.
    card(index).setCost(cost);
}

void DeckMediator::cardEnabled(int index, bool enabled, double needElixir, double availableElixir) {
    card(index).setActive(enabled);
    card(index).activeProgress(needElixir, availableElixir);
}

void DeckMediator::shake(bool enabled) {
    for (const Ref<DeckItemView>& slot : cards_)
        enabled ? slot->startShake() : slot->stopShake();
}

void DeckMediator::setTime(double seconds) {
    TextLabel& label = next_.text("time");
    label.setVisible(seconds > 0);
    // One second is added before formatting: 2.3 left is formatted as 3.3. At 0 the label is
    // hidden instead, and the extra second is not shown.
    if (seconds > 0) label.setText(timer_->formatWith(seconds + 1));
}

void DeckMediator::updateNext(const Ref<Texture>& texture, bool available, int cost) {
    // Without a texture the previous icon stays, though the saturation and the cost still change.
    if (texture) next_.get<ImageBox>("nextIcon").setTexture(texture);
    next_.root().setSaturated(available);
    setNextCost(std::to_string(cost));
}

void DeckMediator::setAvailableRedBackground(bool extraTime) {
    ui_.show("timer/redBackground", extraTime);
    ui_.bind("timer/remainingTime", extraTime ? Texts::FIGHT_OVERTIME : Texts::BATTLE_TIME);
}

void DeckMediator::advanceTime(double seconds) {
    elixir_->advanceTime(seconds);
    if (!fadeIn_->isComplete()) fadeIn_->advanceTime(seconds);
}

}
