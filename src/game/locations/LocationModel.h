#pragma once

#include "common/system/Pool.h"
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

/// Finished battles, kept in the process's shared cache for the next fight. A battle is tied to the context that it
/// was made for, so a context takes only its own, and those of a context that ends go with it.
class LocationFactory {
public:
    static void describe(Describe<LocationFactory>& type);

    explicit LocationFactory(IContext& context) : context_(&context) {}
    LocationFactory(const LocationFactory&) = delete;
    LocationFactory& operator=(const LocationFactory&) = delete;
    ~LocationFactory();

    /// The battle returned last, or a new one.
    Ref<Location> fromPool();
    void toPool(Location& location);

    /// Where the battles wait.
    static common::system::Pool<Location>& pool();

private:
    bool owns(const Location& location) const;

    /// Only compared, since the context may be ending when this is.
    IContext* context_;
};

class LocationModel : public EventDispatcher, public ILocationModel {
public:
    static void describe(Describe<LocationModel>& type);

    explicit LocationModel(IContext& context) : context_(context), factory_(context) {}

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
    LocationFactory factory_;
    Ref<Location> location_;
};

struct LocationExtension : ExtensionOf<LocationExtension> {
    void extend(IContext& context) override;
};

}
