#pragma once

#include "game/managers/tutorial/PointingStep.h"

namespace game::view {
class ScrollView;
}

// The chest that the fight has won. A player who has none in the first slot passes straight through.
namespace game::managers {

class ChestStep : public PointingStep {
public:
    static void describe(Describe<ChestStep>& type);

protected:
    static constexpr int SLOT = 0;

    /// A player in training, on the main screen, with a chest in the slot.
    bool hasChest() const;
    bool canUnlockChest() const;

    Weak<ChestBoxManager> chests_;
};

/// Its hand lies on the battle page, over the slot.
class ChestSlotStep : public ChestStep {
public:
    static void describe(Describe<ChestSlotStep>& type);

protected:
    /// Brings the battle page into view, and runs again at the chests' next change.
    void watchSlot();
    void pointAtSlot();
    /// Ends the step, once the server has told what is in the slots.
    void skip();

private:
    bool coversStage() const override { return false; }
    void cleanUp() override;

    Weak<ScrollView> page_;
};

/// Points at the locked chest, until its window opens.
class Step3 : public ChestSlotStep {
public:
    static void describe(Describe<Step3>& type);

private:
    void onRun() override;
};

/// Points at the window's button, until the chest starts to open.
class Step4 : public ChestStep {
public:
    static void describe(Describe<Step4>& type);

private:
    void onRun() override;
};

/// Waits for a chest that is nearly open, and points at it until it is collected.
class Step5 : public ChestSlotStep {
public:
    static void describe(Describe<Step5>& type);

private:
    void onRun() override;
};

}
