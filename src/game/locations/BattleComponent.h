#pragma once

#include "common/composite/Component.h"
#include "game/locations/Fwd.h"

namespace game::locations {

using common::composite::Component;

/// A pooled part of a battle: a manager, or a component of a scene object.
///
/// It lives on in its pool, where a forgotten listener would still be called and the next taker may be another client.
/// So what it takes through `listen`, `join` and `show` is given back when it is disposed of, and `deinitialize` resets
/// the rest.
class BattleComponent : public Component {
public:
    static void describe(Describe<BattleComponent>& type);

    /// Calls `initialize`. For the owner, once the component is injected.
    void startUp();
    void dispose() override;

protected:
    virtual void initialize() {}
    /// Runs once for each `initialize`, while the component is still in its entity.
    virtual void deinitialize() {} // NOLINT(bugprone-virtual-near-miss): the undoing of initialize, not a reinitialize

    /// The key must be a constant.
    void listen(IEventListener& source, std::string_view key, const EventListener& listener);
    /// For a component that is an `IAnimatable`. Joining twice changes nothing.
    void join(Juggler& clock);
    void leaveClock();
    void show(const Ref<DisplayObject>& display, Container& layer);

private:
    struct Subscription {
        Weak<IEventListener> source;
        std::string_view key;
        EventListener listener;
    };

    std::vector<Subscription> subscriptions_;
    std::vector<Ref<DisplayObject>> displays_;
    Weak<Juggler> clock_;
    bool started_ = false;
};

}
