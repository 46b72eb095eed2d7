#pragma once

#include "game/locations/mediators/LocationCard.h"

namespace game::locations {

/// The faint preview of what a card will put down. A card of several figures has a child ghost for each.
class LocationGhost : public LocationCard {
public:
    static void describe(Describe<LocationGhost>& type);

    /// `cardId` is what is shown, and `targetCard` what is played: they differ for a mirror. -1 is `cardId` again.
    void setContent(int objectId, int cardId, int level, int targetCard = -1);
    int targetCard() const { return targetCard_; }
    /// The record of `targetCard`; null when the server sent none.
    const CardRecord* targetRecord() const { return targetRecord_.get(); }
    /// In cells from its parent.
    void setDeployOffset(double x, double y) { deployOffset_ = {x, y}; }

    /// The child ghosts go first.
    void dispose() override;

private:
    void showFigures();
    void showFigure();
    void placeChildren();

    Weak<LocationObjectFactory> factory_;
    Point deployOffset_;
    int targetCard_ = -1;
    Ref<const CardRecord> targetRecord_;
};

}
