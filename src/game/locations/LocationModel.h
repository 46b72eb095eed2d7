#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

/// The one battle that there may be. It announces `LocationModelEvent`s, on itself and then on the game's bus.
class ILocationModel : public virtual IEventListener, public virtual IDisposable {
public:
    static void describe(Describe<ILocationModel>& type);

    /// Shows the hosting screen and replaces the current battle. A fight that cannot be shown is logged, and changes
    /// nothing.
    virtual void load(FightInfo& info) = 0;
    /// Null while there is no battle.
    virtual Location* location() const = 0;
    bool loaded() const { return location() != nullptr; }
};

/// Idle holders, the one returned last handed out first. The pool lives in the process-wide cache; a holder is bound to
/// the game that it was made for, so a game takes back only its own, and drops them when it ends.
class LocationFactory : public Object {
public:
    static LocationFactory& shared();

    /// A holder of this game, made when none is idle, injected from the game's injector.
    Ref<Location> fromPool(IContext& context);
    void toPool(Location& location);
    void forget(const IContext& context);
    std::size_t size() const { return idle_.size(); }

private:
    std::vector<Ref<Location>> idle_;
};

class LocationModel : public EventDispatcher, public ILocationModel {
public:
    static void describe(Describe<LocationModel>& type);

    explicit LocationModel(IContext& context) : context_(context), root_(&context) {}
    ~LocationModel() override;

    void load(FightInfo& info) override;
    Location* location() const override { return location_.get(); }
    LocationInputManager* input() const;
    /// Ends the current battle, if any. The model's own listeners stay.
    void dispose() override;

private:
    void onLocationDispose();
    void announce(std::string_view key);

    Weak<IContext> context_;
    Weak<ScreenManager> screenManager_;
    Weak<IDispatcher> dispatcher_;
    /// Only compared: names this game's holders in the shared pool once the context is gone.
    const IContext* root_;
    Ref<Location> location_;
};

struct LocationExtension : ExtensionOf<LocationExtension> {
    void extend(IContext& context) override;
};

}
