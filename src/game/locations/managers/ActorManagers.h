#pragma once

#include "game/locations/LocationManagers.h"
#include "game/locations/mediators/LocationActors.h"
#include "stage/animation/Juggler.h"

// The registries of the objects that the server names by id.
namespace game::locations {

/// The actors of one kind, by id and in the order they came.
template <class Actor>
class ActorRegistry {
public:
    /// Whether a new actor is found by its id already while it is being placed, or only once it stands.
    enum class Held { BeforePlacing, AfterPlacing };

    explicit ActorRegistry(Held held) : held_(held) {}

    const std::vector<Ref<Actor>>& collection() const { return collection_; }

    Actor* find(int id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }

    /// Makes, places and keeps an actor. Null for an id that is taken, and for a record without a place.
    Actor* add(const FightActor& actor, LocationObjectFactory& factory, const ILocationConverter& converter);
    /// Hands it over, still whole; empty when there is none.
    Ref<Actor> take(int id);
    void disposeAll();
    /// The id no longer finds it, though it stays in `collection` until that is emptied.
    void forget(int id) { byId_.erase(id); }
    void emptyCollection() { collection_.clear(); }

private:
    Held held_;
    std::vector<Ref<Actor>> collection_;
    std::unordered_map<int, Actor*> byId_;
};

class ILocationUnitManager : public virtual Object {
public:
    virtual const std::vector<Ref<LocationUnit>>& collection() const = 0;
    virtual LocationUnit* add(const FightActor& actor) = 0;
    virtual LocationUnit* getById(int objectId) const = 0;
    virtual void remove(int id) = 0;
    virtual void removeAll() = 0;
};

class LocationUnitManager : public LocationManager, public ILocationUnitManager {
public:
    static void describe(Describe<LocationUnitManager>& type);

    const std::vector<Ref<LocationUnit>>& collection() const override { return units_.collection(); }
    LocationUnit* add(const FightActor& actor) override;
    LocationUnit* getById(int objectId) const override { return units_.find(objectId); }
    void remove(int id) override;
    void removeAll() override;
    /// Removes it with a death to see and hear.
    void die(int objectId);
    /// Appends those that move so to `result`, in the order they came, and gives it back.
    std::vector<LocationUnit*>& getByMovementType(int type, std::vector<LocationUnit*>& result) const;
    std::vector<LocationUnit*> getByMovementType(int type) const {
        std::vector<LocationUnit*> result;
        return getByMovementType(type, result);
    }

private:
    void deinitialize() override { removeAll(); }

    Weak<LocationObjectFactory> factory_;
    Weak<ILocationConverter> converter_;
    Weak<LocationEffectManager> effectManager_;
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> cardSoundCSVMap_;
    ActorRegistry<LocationUnit> units_{ActorRegistry<LocationUnit>::Held::BeforePlacing};
};

/// Announces `BuildingEvent`s.
class ILocationBuildingManager : public virtual IEventListener {
public:
    static void describe(Describe<ILocationBuildingManager>& type);

    virtual const std::vector<Ref<LocationBuilding>>& collection() const = 0;
    virtual LocationBuilding* add(const FightActor& actor) = 0;
    virtual LocationBuilding* getById(int id) const = 0;
    virtual void remove(int id) = 0;
    virtual void removeAll() = 0;
    bool containsId(int id) const { return getById(id) != nullptr; }
};

/// The towers are here too. The user's own buildings also stand in the occupancy grid.
class LocationBuildingManager : public LocationManager, public ILocationBuildingManager {
public:
    static void describe(Describe<LocationBuildingManager>& type);

    const std::vector<Ref<LocationBuilding>>& collection() const override { return buildings_.collection(); }
    LocationBuilding* add(const FightActor& actor) override;
    LocationBuilding* getById(int id) const override { return buildings_.find(id); }
    void remove(int id) override;
    void removeAll() override;
    void die(int objectId);

private:
    void deinitialize() override;
    void vacate(const LocationBuilding& building);

    Weak<LocationObjectFactory> factory_;
    Weak<ILocationConverter> converter_;
    Weak<ILocationGeodataManager> geodata_;
    Weak<LocationEffectManager> effectManager_;
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> cardSoundCSVMap_;
    ActorRegistry<LocationBuilding> buildings_{ActorRegistry<LocationBuilding>::Held::AfterPlacing};
};

/// Removes each spell when its time is up.
class LocationSpellManager : public LocationManager, public IAnimatable {
public:
    static void describe(Describe<LocationSpellManager>& type);

    const std::vector<Ref<LocationSpell>>& collection() const { return spells_.collection(); }
    LocationSpell* add(const FightActor& actor);
    LocationSpell* getById(int objectId) const { return spells_.find(objectId); }
    void remove(int id);
    void removeAll();
    void advanceTime(double time) override;

private:
    void initialize() override { join(juggler()); }
    void deinitialize() override { removeAll(); }

    Weak<LocationObjectFactory> factory_;
    Weak<ILocationConverter> converter_;
    ActorRegistry<LocationSpell> spells_{ActorRegistry<LocationSpell>::Held::BeforePlacing};
    std::vector<int> expired_;
};

/// The way to an actor of any kind. It keeps, for each id, the kind of the object last made under it, and asks that
/// kind's registry for the object; so an id is forgotten however its actor goes: a spell that runs out, or a registry
/// that empties, leaves nothing behind here that could still be found by its id.
class LocationActorManager : public LocationManager {
public:
    static void describe(Describe<LocationActorManager>& type);

    /// Null when it made nothing: for an unknown card, a missing place or an id that its kind's registry holds.
    LocationCard* add(const FightActor& actor);
    LocationCard* getById(int objectId) const;
    /// In its kind's way. `step` is the one whose action told of the death.
    void die(int objectId, int step = -1);
    std::vector<LocationCard*> actors() const;

private:
    Weak<LocationBuildingManager> buildingManager_;
    Weak<LocationUnitManager> unitManager_;
    Weak<LocationSpellManager> spellManager_;
    Weak<CardRecordMap> cardRecordMap_;
    std::unordered_map<int, int> kinds_;

    void initialize() override { kinds_.clear(); }
};

}
