#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/mediators/LocationEffect.h"
#include "game/locations/mediators/LocationGhost.h"
#include "game/locations/mediators/OwnedObjects.h"

namespace game::locations {

/// The ghosts of the user's cards: one follows the finger, and those of played cards stand until the server answers.
/// It announces `LocationBuildingEvent`s. Pixels are those of the battle's layers.
class LocationBuildManager : public LocationManager {
public:
    static void describe(Describe<LocationBuildManager>& type);

    /// Ghosts take their ids downwards from here, far from the server's.
    static constexpr int DEFAULT_ID = std::numeric_limits<int>::max() - 99;

    // These take the card of the hand, which for a mirror is not the one that the ghost shows.
    /// Null when there is no card to show. The level is the hand's, whatever is given.
    LocationGhost* build(int cardId, int level, Point pixel);
    /// Where nothing fits, the ghost stays as it is.
    void move(int cardId, Point pixel);
    /// The card has been played: its ghost loses its caption, and stays.
    void spawn(int cardId);
    void cancelLastBy(int cardId);

    /// Removes the oldest ghost that shows that card.
    void cancelBy(int spawnCardId);
    void cancel();
    const std::vector<Ref<LocationGhost>>& collection() const { return tempBuilding_.list(); }

private:
    void deinitialize() override { cancel(); }
    LocationGhost* newestOf(int cardId) const;
    std::optional<Point> snap(const CardRecord& card, Point pixel) const;
    void remove(Ref<LocationGhost> ghost);
    /// Ghosts never enter the grid, but one that did would leave it here.
    void vacate(const LocationGhost& ghost);
    void restartIdsWhenEmpty();

    Weak<CardRecordMap> cardRecordMap_;
    Weak<ILocationGeodataManager> geodata_;
    Weak<LocationObjectFactory> factory_;
    Weak<LocationDragManager> dragManager_;
    Weak<ILocationSelectManager> selection_;
    Weak<LocationDeckManager> deckManager_;
    OwnedObjects<LocationGhost> tempBuilding_;
    int tempId_ = DEFAULT_ID;
};

/// The countdowns over either player's cards as they land.
class LocationDeployManager : public LocationManager {
public:
    static void describe(Describe<LocationDeployManager>& type);

    /// The place and the times are the server's.
    void deploy(Point coords, int ownerId, int remainingTime, int totalTime);
    const std::vector<Ref<LocationDeploy>>& collection() const { return collection_.list(); }

private:
    void deinitialize() override { collection_.disposeAll(); }
    void onComplete(const Event& event);

    Weak<LocationObjectFactory> factory_;
    OwnedObjects<LocationDeploy> collection_;
};

}
