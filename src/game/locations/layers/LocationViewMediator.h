#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

/// Ties a battle to its screen and to the game's clock, and shows the arena.
class LocationViewMediator : public EventDispatcher {
public:
    static void describe(Describe<LocationViewMediator>& type);

    /// `parent` is the game's context, and `injector` the battle's.
    LocationViewMediator(Location& location, IContext& parent, IInjector& injector, LocationLayerProvider& layers,
                         Juggler& juggler);

    void initialize();
    /// An unknown arena shows the first one.
    void loadBackground(int arenaLevel);
    /// Has workers decode what the players' cards will show, so that no frame of the fight waits for it.
    void prefetchArt() const;
    Juggler& juggler() const { return *juggler_; }
    /// The layers stay on the screen, which may still be fading out.
    void dispose() override;

private:
    void prefetchFigure(const char* side, const Ref<CardRecord>& card) const;
    void prefetch(const std::string& prefix) const;

    Weak<Location> location_;
    Weak<IContext> parent_;
    Weak<IInjector> injector_;
    Weak<LocationLayerProvider> layers_;
    Weak<Juggler> juggler_;
    Weak<ArenaRecordMap> arenas_;
    Weak<CardRecordMap> cards_;
    Weak<IUIBuilderFactory> builder_;
    Weak<IAssetsManager> assets_;
    Weak<IBaseBattleScreenMediator> screen_;
    Ref<Container> background_;
};

}
