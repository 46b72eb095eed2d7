#pragma once

#include "game/locations/LocationManagers.h"

namespace stage::events {
class KeyboardEvent;
}

namespace game::locations {

/// Turns touches on the hand into plays. A card is dragged out onto the board, or tapped and then put down with a
/// second touch.
class LocationDeckTouchManager : public LocationManager {
public:
    static void describe(Describe<LocationDeckTouchManager>& type);

    bool isDragging() const { return isDragging_; }

private:
    static constexpr int KEY_PRIORITY = 1;

    void initialize() override;
    void deinitialize() override;
    void onLoaded();
    void listenHand();
    void unlistenHand();
    void onPause();
    void onResume();
    void onTimeScaleChanged();
    void onTriggered();
    void onHandTouch(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    void onKeyDown(stage::events::KeyboardEvent& event);

    bool startDrag(IHandCard& card, const Touch& touch);
    void moveCard(const Touch& touch);
    void moveGhost(Point pixel);
    bool isGhostOutdated() const;
    void removeGhost();
    void drop(const Touch& touch);
    void cancelDrag();
    /// Puts the card back and stops following the finger.
    void endDrag();

    Weak<IBaseBattleScreenMediator> screen_;
    Weak<Stage> stage_;
    Weak<NativeStage> nativeStage_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
    Weak<SoundManager> soundManager_;
    Weak<LocationLayerProvider> layers_;
    Weak<LocationFightManager> fightManager_;
    Weak<LocationDeckManager> deckManager_;
    Weak<LocationBuildManager> buildManager_;

    /// The hand; empty unless the user plays.
    Weak<IBattleHand> deck_;
    /// The card being dragged.
    Weak<IHandCard> target_;
    int touchPointID_ = -1;
    /// Where the finger came down, on the stage.
    double startX_ = 0, startY_ = 0;
    /// The finger has gone further than `threshould_`: till then it is a tap.
    bool startDrag_ = false;
    bool isDragging_ = false;
    /// Where the finger holds the card, in its own units.
    double offsetX_ = 0, offsetY_ = 0;
    /// Above this height of the hand's units a dragged card becomes a ghost.
    double spawnY_ = 0;
    /// In stage units, along either axis.
    double threshould_ = 10;
    /// The ghost while the finger is over the board.
    Weak<LocationGhost> locationCard_;
};

}
