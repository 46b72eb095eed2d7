#pragma once

#include "game/managers/tutorial/PointingStep.h"

namespace game::modules {
class ILogger;
}

namespace game::view {
class CardView;
class DeckMediator;
}

// The first upgrade of a card in the deck. A player who strays is sent a step back, so the hint before shows again.
namespace game::managers {

class UpgradeStep : public PointingStep {
public:
    static void describe(Describe<UpgradeStep>& type);

protected:
    /// A run for a player who has won a fight, and has yet to upgrade a card.
    virtual void teach() = 0;

    /// The first slot whose card the player can afford to upgrade, or -1.
    int slot() const;
    bool deckPageShown() const;
    /// Runs again when the page changes, or anything that `slot` depends on.
    void watchDeck();
    /// Runs again when anything that `slot` depends on changes.
    void watchCards();

private:
    void onRun() final;

    Weak<CardManager> cards_;
    Weak<DeckManager> decks_;
    Weak<ItemManager> items_;
};

/// Its hand lies in the deck page's box, and scrolls with the cards.
class DeckPageStep : public UpgradeStep {
public:
    static void describe(Describe<DeckPageStep>& type);

protected:
    DeckMediator& deckPage() const;
    bool canPoint() const { return onMainScreen() && deckPageShown() && slot() >= 0; }
    /// The animation's name is completed with the slot.
    void pointAtCard(const std::string& animation);
    /// Whether the deck page's "select" is for the card in the slot.
    bool selectsCard(const Event& select) const;

private:
    bool coversStage() const override { return false; }
    bool inParentBounds() const override { return false; }

    Weak<ViewContext> viewContext_;
};

/// Waits until a card can be upgraded, and points at the deck's tab.
class Step6 : public UpgradeStep {
public:
    static void describe(Describe<Step6>& type);

private:
    void teach() override;
};

/// Points at the card, until it is selected.
class Step7 : public DeckPageStep {
public:
    static void describe(Describe<Step7>& type);

private:
    void teach() override;
};

/// Points at the card's menu, until its window opens.
class Step8 : public DeckPageStep {
public:
    static void describe(Describe<Step8>& type);

private:
    void teach() override;
};

/// Points at the window's upgrade button.
class Step9 : public UpgradeStep {
public:
    static void describe(Describe<Step9>& type);

private:
    void teach() override;
    bool inParentBounds() const override { return false; }

    Weak<ViewContext> viewContext_;
};

/// Notes the end in the log.
class Step10 : public TutorialStep {
public:
    static void describe(Describe<Step10>& type);

private:
    void onRun() override;

    Weak<ILogger> logger_;
};

}
