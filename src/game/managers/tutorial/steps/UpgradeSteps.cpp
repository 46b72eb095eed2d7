/*
 * Teaches one card upgrade as a chain: Step6 points at the deck tab, Step7 at the card, Step8 at
 * its menu and Step9 at the upgrade button. UpgradeStep::onRun() gates these four, and teach()
 * then tests the state its step needs. Where that is missing, Step7 to Step9 cancel, so a player
 * who has left the deck page falls back step by step to Step6, which can wait.
 */
#include "game/managers/tutorial/steps/UpgradeSteps.h"

#include "game/managers/cards/CardManager.h"
#include "game/managers/decks/DeckManager.h"
#include "game/managers/items/ItemManager.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/modules/logs/Logger.h"
#include "game/view/ViewContext.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/screens/main/ui/deck/CardView.h"
#include "game/view/screens/main/ui/deck/DeckMediator.h"
#include "game/view/tutorial/TutorialView.h"
#include "game/view/windows/WindowMediator.h"

namespace game::managers {

void UpgradeStep::describe(Describe<UpgradeStep>& type) {
    type.base<PointingStep>()
        .inject("cards", &UpgradeStep::cards_)
        .inject("decks", &UpgradeStep::decks_)
        .inject("items", &UpgradeStep::items_);
}

void UpgradeStep::onRun() {
    // Once the deck holds an upgraded card, a step of this class completes on its next run, so a
    // late cancel does not bring the hints back.
    trainingWithAWin() && !decks_->hasInCurrenDeckUpgradedCards() ? teach() : completeImmediately();
}

int UpgradeStep::slot() const {
    return decks_->getIndexInCurrenDeckCardToUpgrade(true);
}

bool UpgradeStep::deckPageShown() const {
    const ScrollView* page = mainScreen().currentView();
    return page && page->id() == MainScreenId::DECK;
}

void UpgradeStep::watchDeck() {
    runAgainOn(mainScreen(), stage::Event::CHANGE);
    watchCards();
}

void UpgradeStep::watchCards() {
    runAgainOn(*cards_, Event::CHANGE);
    runAgainOn(*items_, ItemManagerEvent::CHANGE);
    // At a login the decks come after the cards.
    runAgainOn(*decks_, Event::CHANGE);
    // Selecting another deck changes which cards slot() looks at.
    runAgainOn(*decks_, Event::SELECT);
}

void DeckPageStep::describe(Describe<DeckPageStep>& type) {
    type.base<UpgradeStep>().inject("viewContext", &DeckPageStep::viewContext_);
}

DeckMediator& DeckPageStep::deckPage() const {
    return *viewContext_->load<DeckMediator>();
}

// Needs slot() >= 0, which the callers check with canPoint(): "selectCard" with slot 2 becomes
// "selectCard2". The name is fixed for this run, so watchDeck() runs the step again when the slot
// may have moved.
void DeckPageStep::pointAtCard(const std::string& animation) {
    // It points at a card of the deck, so it stays at the top of the list when the sections are stacked again.
    overlay()->setPosition({0, 0});
    overlay()->setIncludeInLayout(false);
    deckPage().box().insert(overlay());
    point(animation + std::to_string(slot()));
    watchDeck();
}

// A select whose data is no CardView gives false, so Step8 takes it as straying and cancels.
bool DeckPageStep::selectsCard(const Event& select) const {
    const CardView* card = as<CardView>(select.data().object());
    return card && card->index() == slot();
}

void Step6::describe(Describe<Step6>& type) {
    type.base<UpgradeStep>();
}

void Step6::teach() {
    // Subscribed before the test, so that a player on another screen is waited for.
    runAgainOn(*screens_, ScreenEvent::CHANGE);
    if (!onMainScreen()) return;
    prepare();
    // Until a card can be upgraded, every change of the cards or the purse is looked at; then only the page.
    if (slot() < 0) return watchCards();
    if (deckPageShown()) return completeImmediately();
    runAgainOn(mainScreen(), stage::Event::CHANGE);
    point("selectDeck");
}

void Step7::describe(Describe<Step7>& type) {
    type.base<DeckPageStep>();
}

void Step7::teach() {
    // canPoint() asks for the main screen first, so the page is not read while another screen is
    // up.
    if (!canPoint()) return cancelImmediately();
    pointAtCard("selectCard");
    listen(deckPage(), Event::SELECT, {this, [this](Event& select) {
                                           if (selectsCard(select)) completeImmediately();
                                       }});
}

void Step8::describe(Describe<Step8>& type) {
    type.base<DeckPageStep>();
}

void Step8::teach() {
    if (!canPoint() || !deckPage().seleceted()) return cancelImmediately();
    pointAtCard("upgradeCard");
    // Selecting the same card again completes the step too. If no INFO window is open, Step9
    // cancels straight back, and this step takes a fresh look at the selection.
    listen(deckPage(), Event::SELECT,
           {this, [this](Event& select) { selectsCard(select) ? completeImmediately() : cancelImmediately(); }});
    listen(*windows_, WindowEvent::OPENED, {this, [this](WindowEvent& event) {
                                                event.windowId() == &WindowId::INFO ? completeImmediately()
                                                                                    : cancelImmediately();
                                            }});
}

void Step9::describe(Describe<Step9>& type) {
    type.base<UpgradeStep>().inject("viewContext", &Step9::viewContext_);
}

void Step9::teach() {
    if (!onMainScreen() || !windows_->isOpen(WindowId::INFO)) return cancelImmediately();
    point("upgradeCardButton");
    // An upgrade that shows up as a change of the cards runs the step again, and onRun() then
    // completes it, even without TRIGGERED.
    watchDeck();
    for (const std::string_view closing : {WindowEvent::CLOSED, WindowEvent::CLOSED_ALL})
        listen(*windows_, closing, {this, &Step9::cancelImmediately});
    listen(*windows_->getWindow(WindowId::INFO), Event::TRIGGERED, {this, &Step9::completeImmediately});
}

void Step10::describe(Describe<Step10>& type) {
    type.base<TutorialStep>().inject("logger", &Step10::logger_);
}

void Step10::onRun() {
    // Steps with nothing to teach complete as well, so this can be noted after a run that showed
    // no hint.
    logger_->note("TUTORIAL COMPLETED");
    completeImmediately();
}

}
