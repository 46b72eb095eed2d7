#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"

namespace game::managers {

/// Shows what came out of a chest, after the cards that were new in it. It holds one box at a time: one that comes
/// while another waits takes its place.
class ChestBoxManagerBehaviour : public EventDispatcher {
public:
    static void describe(Describe<ChestBoxManagerBehaviour>& type);

    /// Shows the box, if one is held, and lets it go.
    void receive();
    bool isEmpty() const { return !box_; }
    void setBox(ChestBox& box);

private:
    void onTick();

    Weak<ScreenManager> screens_;
    Weak<CardLevelManagerBehaviour> cardLevels_;
    Weak<TimerManager> timer_;
    Ref<ChestBox> box_;
};

}
