#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"

namespace game::managers {

/// What the mediator of the screen "chest" offers. The screen leaves by showing the main one.
class IChestScreenMediator : public virtual Object {
public:
    virtual void setData(const ChestBox& box) = 0;
};

/// Shows what came out of each chest, one after another, and after the cards that were new in it.
class ChestBoxManagerBehaviour : public EventDispatcher {
public:
    static void describe(Describe<ChestBoxManagerBehaviour>& type);

    void setBox(ChestBox& box);
    bool isEmpty() const { return boxes_.empty(); }
    /// Shows the box that has waited longest, if any.
    void receive();

private:
    void onTick();

    Weak<ScreenManager> screens_;
    Weak<CardLevelManagerBehaviour> cardLevels_;
    Weak<TimerManager> timer_;
    RecordList<ChestBox> boxes_;
};

}
