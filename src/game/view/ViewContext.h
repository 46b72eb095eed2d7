#pragma once

#include "game/Prelude.h"
#include "mvc/MVCContext.h"
#include "stage/animation/Juggler.h"

namespace game::view {

class ShopTabId;

struct ViewContextEvent : EventOf<ViewContextEvent> {
    using EventOf::EventOf;
    static constexpr std::string_view INITIALIZED = "viewContextInitialized";
};

/// The child context in which all screens, pages and windows live. What is made here gets the interface's clock as its
/// `Juggler`, this context's own bus as its dispatcher, and an injector that also resolves mediators.
///
/// Its own listeners hear "viewContextInitialized" and nothing else.
class ViewContext : public mvc::MVCContext, public virtual IEventListener {
public:
    static void describe(Describe<ViewContext>& type);

    explicit ViewContext(IContext* parent = nullptr);

    /// Builds the screens and shows the main one. The assets must have loaded.
    void initialize();

    /// Made, and given its view, on the first request. Empty for a class that is not mapped.
    Ref<IMediator> load(const Class& type);
    template <class Mediator>
    Ref<Mediator> load() {
        return load(classOf<Mediator>()).template as<Mediator>();
    }
    void unload(const Class& type) { mediatorContext_->unmap(type); }

    /// Scrolls the main screen to a page, whether or not it is the screen shown.
    void screenNavigate(std::string_view mainScreenId);
    /// Scrolls the shop page to a section.
    void shopNavigate(const ShopTabId& shopId);

    void addEventListener(std::string_view type, const EventListener& listener) override;
    void removeEventListener(std::string_view type, const EventListener& listener) override;
    void removeEventListeners(std::optional<std::string_view> type = {}) override;

    IMediatorContext& mediatorContext() const { return *mediatorContext_; }

private:
    Ref<EventDispatcher> contextEventDispatcher_ = make<EventDispatcher>();
    Ref<IMediatorContext> mediatorContext_;
    /// Advanced by the game's clock once the context is configured.
    Ref<Juggler> uiJuggler_ = make<Juggler>();
};

}
