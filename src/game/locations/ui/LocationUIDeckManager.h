#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// Copies the user's hand, elixir and time to the battle screen each frame, and the selection back.
class LocationUIDeckManager : public LocationManager {
public:
    static void describe(Describe<LocationUIDeckManager>& type);

    /// Shows the slots of that card anew, ahead of the next frame.
    void update(int cardId);
    void updateAll();
    /// Shows it all anew. It follows each step, whatever the step's time.
    void advanceTime(double time);

private:
    void initialize() override;
    void deinitialize() override;
    void onLoaded();
    void onTriggered(const Event& event);
    void onAdditionalTime();
    void onKey(int slot);
    void onPostStep(const StepEvent& event);
    void unmapKeys();

    void showSlot(int slot, double elixir);
    void showNext();
    int elixir() const;
    DeckQueue& deck() const;

    Weak<IBaseBattleScreenMediator> screen_;
    Weak<LocationFightManager> fightManager_;
    Weak<LocationFightElixirManager> elixirManager_;
    Weak<LocationDeckManager> deckManager_;
    Weak<SoundManager> soundManager_;
    Weak<CardRecordMap> cardRecordMap_;
    Weak<ITextureProvider> textures_;
    Weak<TimerManager> timer_;
    Weak<HotKeyManager> hotKeys_;

    /// Empty unless the user plays.
    Weak<IBattleHand> hand_;
    /// Whether the bar was full at the last refresh.
    bool wasFull_ = false;
};

}
