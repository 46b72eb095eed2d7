#pragma once

#include "game/managers/Fwd.h"
#include "game/net/payloads/ItemPayloads.h"

#include <array>

namespace game::managers {

/// The four chest slots, of which one at a time can be opening. What the player does takes effect at once, and the
/// server's next word on the chests overwrites it. Dispatches "change".
class ChestBoxManager : public EventDispatcher {
public:
    static void describe(Describe<ChestBoxManager>& type);

    static constexpr int SLOTS = 4, NONE = -1;
    using Slots = std::array<Ref<ChestBoxItem>, SLOTS>;

    ChestBoxManager(TimerManager& timer, ItemManager& items, ItemValidatorManager& validator, ServerRequest& request,
                    ChestRecordMap& records);

    /// From the server's record: a slot item that is absent or names no chest is an empty slot.
    void update(int position, double timeForOpeningChest, const Ref<ChestBoxItem>& chestId1,
                const Ref<ChestBoxItem>& chestId2, const Ref<ChestBoxItem>& chestId3,
                const Ref<ChestBoxItem>& chestId4);
    /// Only counts down; it tells the server nothing. A position that is no slot means that none is opening.
    void startOpen(int position, double remainingTime);
    /// Seconds until the opening chest is open.
    double remainingTime() const;

    /// A position outside 0 to 3 is a `RangeError`.
    Ref<ChestBoxItem> getChest(int index) const;
    int openingPosition() const { return openingPosition_; }
    bool hasOpeningChest() const { return openingPosition_ != NONE; }

    /// A tap on the slot. An opened chest is collected, and a locked one starts to open when no other is opening.
    /// Any other is collected for gems.
    void openChest(int position);
    /// Collects the opening chest for the gems that its remaining time is worth.
    void completeOpening(int position);
    bool hasEmpty() const;
    bool initialized() const { return initialized_; }

private:
    static bool isSlot(int position) { return position >= 0 && position < SLOTS; }

    void onTick();
    void finishOpening();
    void buyTime(int position, double seconds);
    void collect(int position);

    Weak<TimerManager> timer_;
    Weak<ItemManager> items_;
    Weak<ItemValidatorManager> validator_;
    Weak<ServerRequest> request_;
    Weak<ChestRecordMap> records_;
    Slots slots_;
    int openingPosition_ = NONE;
    double finishTime_ = 0;
    bool initialized_ = false;
};

}
