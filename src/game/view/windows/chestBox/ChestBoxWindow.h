#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

namespace game::csv {
class ChestSoundCsvMap;
}
namespace game::records {
struct ChestRecord;
}

namespace game::view {

/// Its slot's chest is all content.
class ChestBoxWindowView : public WindowView {
public:
    using WindowView::WindowView;
};

/// What the chest in a slot holds, and the one thing that can be done with it: start unlocking it, or open it at once.
/// It follows the slots, the gems and the clock, so that a button always does what it says.
class ChestBoxWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ChestBoxWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    /// Empty when the slot is.
    Ref<ChestRecord> chest() const;
    void refresh();
    void showContents(const ChestRecord& chest) const;
    void showPromises(const ChestRecord& chest) const;
    void placeAction(double y) const;
    void showAction(const ChestRecord& chest) const;
    void showPrice(double seconds) const;
    void onTick();
    void unlock();
    void buy();

    Weak<ChestRecordMap> records_;
    Weak<ChestBoxManager> chests_;
    Weak<ItemManager> items_;
    Weak<TimerManager> timer_;
    Weak<ChestSoundCsvMap> chestSounds_;
    int position_ = 0;
};

}
