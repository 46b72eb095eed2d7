#pragma once

#include "game/locations/mediators/LocationObject.h"

namespace game::locations {

/// A scene object that is one player's card.
class LocationCard : public LocationObject {
public:
    static void describe(Describe<LocationCard>& type);

    const CardRecord& cardInfo() const { return *cardInfo_; }
    int cardId() const;
    int actorType() const;
    int level() const { return level_; }
    const CardLevelRecord& cardLevelInfo() const;

    int ownerId() const { return ownerId_; }
    bool isUserOwner() const;
    bool isTop() const;
    bool isBottom() const override;

    /// Null except for units and buildings.
    IHealth* health() const { return health_.get(); }

    /// An `ArgumentError` for a card that has no record: makers check first.
    void setCard(int cardId, int level);
    void setOwner(int ownerId) { ownerId_ = ownerId; }
    /// Does nothing without health.
    void setHealth(int hp, int maxHp);
    /// In cells.
    void showCollisionRadius(double radius);

protected:
    void deinitialize() override;
    void addHealth();
    void storeLevel(int level) { level_ = level; }
    Location& location() const { return *location_; }
    const CardRecordMap& cardRecordMap() const { return *cardRecordMap_; }

private:
    Weak<UserManager> userManager_;
    Weak<CardRecordMap> cardRecordMap_;
    Weak<Location> location_;
    Ref<const CardRecord> cardInfo_;
    Weak<IHealth> health_;
    int level_ = 0, ownerId_ = 0;
};

}
