#pragma once

#include "game/managers/Fwd.h"
#include "game/view/utils/LayoutSupport.h"
#include "game/view/windows/WindowMediator.h"

namespace game::csv {
class ChestSoundCsvMap;
}
namespace game::records {
struct ChestRecord;
}

namespace game::view {

class ChestBoxData;
class TouchController;

/// What a chest holds, and the two buttons that start unlocking it or open it for gems.
class ChestBoxWindowView : public WindowView {
public:
    static void describe(Describe<ChestBoxWindowView>& type);

    /// The area of a button in which its icon and its text are centred side by side.
    static constexpr double BUTTON_BUY_WIDTH = 300, BUTTON_BUY_HEIGHT = 110;

    explicit ChestBoxWindowView(Juggler& juggler);

    void setContent(const Elements& layout) override;

    void setSubTitle(const std::string& text) const { ui().setText("subTitle", text); }
    void setArenaTitle(const std::string& text) const { ui().setText("arena", text); }
    /// An empty one changes nothing.
    void setIconTexture(const Ref<Texture>& texture) const;
    void setGoldTitle(const std::string& text) const { ui().setText("goldTitle", text); }
    void setGoldValue(const std::string& text) const { ui().setText("goldValue", text); }
    void setCardTitle(const std::string& text) const { ui().setText("cardTitle", text); }
    void setCardValue(const std::string& text) const { ui().setText("cardValue", text); }
    void setMinimum(const std::string& text) const { ui().setText("minimum", text); }
    void setUnlockTitle(const std::string& text) const { ui().setText("unlockTitle", text); }
    void setUnlockTime(const std::string& text) const { ui().setText("unlockTime", text); }
    void setUnlockAnotherTitle(const std::string& text) const { ui().setText("unlockAnotherTitle", text); }
    void setUnlockButtonTitle(const std::string& text) const { ui().setText("unlockButton/title", text); }
    void setUnlockButtonTime(const std::string& text);
    void setRareTitle(const std::string& text) const { ui().setText("rare/title", text); }
    void setEpicTitle(const std::string& text) const { ui().setText("epic/title", text); }
    /// Either row shows only for a count above 0.
    void setRare(int count) const { setPromise("rare", count); }
    void setEpic(int count) const { setPromise("epic", count); }

    int price() const { return price_; }
    /// Grey for nothing to pay.
    void setPrice(int price);
    bool priceAvailable() const { return priceAvailable_; }
    /// White when the gems suffice, red when they do not.
    void setPriceAvailable(bool available);
    bool unlockCurrent() const { return unlockCurrent_; }
    /// Whether this slot is the one unlocking. Together with the unlock button it decides what else shows.
    void setUnlockCurrent(bool current);
    bool unlockButtonAvailable() const { return ui()["unlockButton"].visible(); }
    void setUnlockButtonAvailable(bool available);

    DisplayObject& buyButton() const { return ui()["buyButton"]; }
    SpriteBox& unlockButton() const { return ui().box("unlockButton"); }
    TouchController& buyTouch() const { return *buyTouch_; }
    TouchController& unlockTouch() const { return *unlockTouch_; }

private:
    void setPromise(Elements::Path row, int count) const;
    void centreInButton(Elements::Path button, Elements::Path text);

    HorizontalLayoutSupport buttonRow_;
    int price_ = -1;
    bool priceAvailable_ = false, unlockCurrent_ = false;
    Weak<TouchController> buyTouch_, unlockTouch_;
};

/// Opened for one slot. The price of an unlocking chest follows the clock, and the action offered follows the slots.
class ChestBoxWindowMediator : public WindowMediator {
public:
    static void describe(Describe<ChestBoxWindowMediator>& type);

    Ref<ChestBoxData> infoData() const;
    ChestBoxWindowView& currentView() const { return view<ChestBoxWindowView>(); }

private:
    void onMediate() override;
    void onOpen() override;
    void onClose() override;

    /// Null once the slot holds no chest.
    Ref<ChestRecord> chest() const;
    void showContents(const ChestRecord& chest) const;
    void showSlots(const ChestRecord& record);
    void onSlotsChange();
    void onTick();
    void onUnlock();
    void onBuy();

    Weak<ChestRecordMap> records_;
    Weak<ChestBoxManager> chests_;
    Weak<ItemManager> items_;
    Weak<TimerManager> timer_;
    Weak<ChestSoundCsvMap> chestSounds_;
    int position_ = 0;
    /// Whether this chest was unlocking, and whether it could start to, when the window was last filled.
    std::pair<bool, bool> shownState_;
};

}
