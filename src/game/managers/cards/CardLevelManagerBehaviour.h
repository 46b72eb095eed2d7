#pragma once

#include "game/managers/Fwd.h"

namespace game::managers {

struct CardEvent;

/// Puts every card that is found or upgraded on the level-up screen. Dispatches "complete" when all have been seen.
class CardLevelManagerBehaviour : public EventDispatcher {
public:
    static void describe(Describe<CardLevelManagerBehaviour>& type);

    explicit CardLevelManagerBehaviour(CardManager& cardManager);

    /// Goes back to the main screen, unless a chest is waiting to be shown.
    void complete();
    bool isCompeted() const { return isCompeted_; }

private:
    void onLevelChange(CardEvent& event);

    Weak<ScreenManager> screens_;
    Weak<ChestBoxManagerBehaviour> chests_;
    bool isCompeted_ = true;
};

}
