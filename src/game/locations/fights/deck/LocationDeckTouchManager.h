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

    bool isDragging() const { return drag_.has_value(); }

private:
    struct Drag {
        Weak<IHandCard> card;
        int touchId;
        /// Where the finger holds the card.
        Point grab;
        /// Until the finger has gone some way, it is a tap.
        bool moving;
        /// While the finger is over the board.
        Weak<LocationGhost> ghost = nullptr;
    };

    void initialize() override;
    void deinitialize() override;
    void onLoaded();
    bool isListening() const;
    void onTriggered();
    void onHandTouch(TouchEvent& event);
    void onStageTouch(TouchEvent& event);
    void onKeyDown(stage::events::KeyboardEvent& event);

    bool startDrag(IHandCard& card, const Touch& touch, Point grab, bool moving);
    void moveCard(const Touch& touch);
    void moveGhost(Point pixel);
    void dropOutdatedGhost();
    void removeGhost();
    void drop();
    void cancelDrag();
    void endDrag();

    Weak<IBaseBattleScreenMediator> screen_;
    Weak<Stage> stage_;
    Weak<NativeStage> nativeStage_;
    Weak<NavigationManager> navigation_;
    Weak<ServerRequest> request_;
    Weak<NotificationManager> notifications_;
    Weak<CardSounds> sounds_;
    Weak<LocationLayerProvider> layers_;
    Weak<LocationFightManager> fightManager_;
    Weak<LocationDeckManager> deckManager_;
    Weak<LocationBuildManager> buildManager_;

    /// Empty unless the user plays.
    Weak<IBattleHand> hand_;
    double spawnY_ = 0;
    std::optional<Drag> drag_;
};

}
