/*
 * Offers one-shot board animations by occasion, such as a death, a pick or an attack, all of which
 * end in the same play call. The effects are owned here from creation until their disposal reports
 * back through the removal method.
 */
#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/mediators/LocationEffect.h"
#include "game/locations/mediators/OwnedObjects.h"

namespace game::locations {

/// Plays one-shot animations on the board.
class LocationEffectManager : public LocationManager {
public:
    static void describe(Describe<LocationEffectManager>& type);

    void play(const std::string& source, Point positionFloat, bool isBottom = true);
    void explosion(const std::string& source, Point positionFloat, bool isBottom) {
        play(source, positionFloat, isBottom);
    }
    void buildingDie(const LocationCard& building) { playAt("building_destruction", building); }
    void unitDie(const LocationCard& unit) { playAt("unit_death", unit); }
    void unitPick(const LocationCard& unit) { playAt("pick_unit", unit); }
    /// Most cards have no such effect.
    void attack(const LocationCard& attacker);

    // This is the live list, not a copy: disposing of an effect while going through it changes it
    // underfoot.
    const std::vector<Ref<LocationEffect>>& collection() const { return effects_.list(); }
    /// An effect's own `dispose` calls this.
    void remove(LocationEffect& effect) { effects_.remove(effect); }

private:
    void deinitialize() override;
    // Takes both the place and the side from the card as they are at this moment.
    void playAt(const std::string& source, const LocationCard& card);

    Weak<LocationObjectFactory> factory_;
    Weak<CardCSVMap> cards_;
    OwnedObjects<LocationEffect> effects_;
};

}
