#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/fights/shots/Flight.h"
#include "game/locations/mediators/LocationCard.h"
#include "game/locations/mediators/OwnedObjects.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

class LocationSpellMissileManager;

/// A spell on its way from the caster to a point of the board.
class LocationMissile : public LocationCard, public IAnimatable {
public:
    static void describe(Describe<LocationMissile>& type);

    void setContent(int cardId, const LocationCard& initiator, Point toCoords, double speed);
    /// In cells.
    Point targetCoords() const { return targetCoords_; }
    void advanceTime(double time) override;
    /// Leaves its manager's list and the battle's clock first.
    void dispose() override;

private:
    /// It runs on the battle's clock from its making.
    void initialize() override;
    void arrive();
    /// Only a card without a row is silent: an empty cell is played, and the sound service logs it.
    void playSound(std::string csv::CardSoundCSV::*column) const;

    Weak<Juggler> juggler_;
    Weak<LocationSpellMissileManager> missileManager_;
    Weak<LocationEffectManager> effectManager_;
    Weak<LocationShakeManager> shakeManager_;
    Weak<SpellCSVMap> spells_;
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> cardSoundCSVMap_;

    Flight flight_;
    Point targetCoords_;
    std::string explosion_;
    bool shakes_ = false;
};

class LocationSpellMissileManager : public LocationManager {
public:
    static void describe(Describe<LocationSpellMissileManager>& type);

    /// Shows nothing when the caster, the card or the target is unknown.
    void missile(const SpellSpawn& data);
    /// A missile's own `dispose` calls this.
    void remove(LocationMissile& missile) { missiles_.remove(missile); }
    const std::vector<Ref<LocationMissile>>& collection() const { return missiles_.list(); }

private:
    void deinitialize() override { missiles_.disposeAll(); }

    Weak<LocationActorManager> actorManager_;
    Weak<LocationObjectFactory> factory_;
    Weak<CardRecordMap> cardRecordMap_;
    OwnedObjects<LocationMissile> missiles_;
};

}
