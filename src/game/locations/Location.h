#pragma once

#include "common/context/Context.h"
#include "game/locations/Fwd.h"
#include "game/locations/support/LocationConverter.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

class LocationLoader;
class LogicTimer;
class ManagerProvider;

/// The battle's own injection scope. Nothing is installed in it.
class LocationContext : public common::context::Context {
public:
    static void describe(Describe<LocationContext>& type);

    using Context::Context;
};

/// The clock of everything in a battle, which therefore pauses and changes speed as one.
class LocationJuggler : public Juggler {
public:
    static void describe(Describe<LocationJuggler>& type);

    bool isPaused() const { return paused_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale; }

    void advanceTime(double seconds) override {
        if (!paused_) Juggler::advanceTime(seconds * timeScale_);
    }

private:
    bool paused_ = false;
    double timeScale_ = 1;
};

/// Holds one battle: its players, its clock, its layers and its managers. It announces `LocationEvent`s.
/// A disposed holder serves the next battle, so keep none past "locationEvent.dispose".
class Location : public EventDispatcher {
public:
    static void describe(Describe<Location>& type);

    /// Stands in the occupancy grid wherever the map, or a tower's zone, forbids a card.
    static const LocationObject TEMP_LOCATION_OBJECT;
    static constexpr int NOBODY = -1;
    static constexpr double STEP_TIME = LocationConstants::STEP_TIME;
    static constexpr int MAX_FAIL_STEP = LocationConstants::MAX_FAIL_STEP;

    explicit Location(IContext& root);

    void load(FightInfo& info, IBaseBattleScreenMediator& screen);
    /// Ends the battle and gives the holder back to the pool.
    void dispose() override;
    /// Leaves the pool for the next battle.
    void reuse();
    /// The game's context that the holder was made for.
    const IContext& root() const { return *root_; }
    bool initialized() const { return initialized_; }
    bool disposed() const { return disposed_; }

    const FightInfo& info() const { return *info_; }
    int id() const { return id_; }
    /// A `FightType`.
    int type() const;
    bool isReplay() const;

    /// Null for anyone who does not play here.
    const PlayerFightInfo* getPlayer(int ownerId) const;
    int getSide(int ownerId) const;
    /// `NOBODY` for anyone who does not play here.
    int getEnemy(int ownerId) const;
    int bottomPlayerId() const { return bottomPlayerId_; }
    int topPlayerId() const { return topPlayerId_; }
    int userId() const { return userId_; }
    bool isUserBottom() const { return userId_ == bottomPlayerId_; }
    bool isUserMember() const { return isUserBottom() || userId_ == topPlayerId_; }
    /// The user holds cards here, and is not watching.
    bool isUserPlaying() const { return isUserMember() && !isReplay(); }
    /// The user plays on side 1, and sees the server's board turned round.
    bool needMirrorCoords() const { return needMirrorCoords_; }

    ILocationManagers& managers() const;
    ILocationConverter& converter() const;
    LocationViewMediator& view() const { return *view_; }
    LocationInputManager& input() const;
    /// One of the battle's managers, or anything else that they can be injected with.
    template <class T>
    T& get() const {
        return *context_->getObject<T>();
    }

    /// The game's clock, which drives the battle's.
    Juggler& juggler() const { return *juggler_; }
    bool isPaused() const { return clock_->isPaused(); }
    void pause();
    void resume();
    double timeScale() const { return clock_->timeScale(); }
    void setTimeScale(double scale);
    /// Advances the whole battle at once, unless it is paused.
    void forwardTime(double deltaTime);
    /// Goes round 1, 2, 4 and 0.5.
    void nextSpeed();
    void setDefaultSpeed();

private:
    /// Whether the board is turned round, and who is drawn at the bottom and at the top.
    void seatPlayers();

    Weak<Juggler> juggler_;
    Weak<UserManager> userManager_;
    Weak<IDispatcher> dispatcher_;

    const IContext* root_;
    Ref<LocationContext> context_;
    Ref<LocationJuggler> clock_;
    Ref<LocationLayerProvider> layers_;
    Ref<LocationConverter> converter_;
    Ref<LocationComponentDataProvider> componentData_;
    Ref<ManagerProvider> managerProvider_;
    /// Nothing in a battle sets it a task yet; it is emptied with each battle.
    Ref<LogicTimer> logicTimer_;
    Ref<LocationLoader> loader_;
    Ref<LocationViewMediator> view_;
    Ref<AnimationFactory> animations_;
    Ref<LocationObjectFactory> objects_;

    Ref<FightInfo> info_;
    Ref<LocationManagers> managers_;
    std::map<int, Ref<PlayerFightInfo>> players_;
    int id_ = 0, userId_ = 0, bottomPlayerId_ = 0, topPlayerId_ = 0;
    std::size_t speedIndex_ = 0;
    bool needMirrorCoords_ = false, initialized_ = false, disposed_ = false;
};

}
