/*
 * Builds the interface's child context and routes requests to its mediators. The constructor maps
 * the mediator context and its injector, then installs the clock and the parts of the interface;
 * `initialize` later runs the base's start-up and announces the end of it on two separate buses.
 * Navigation goes through `load`, so the mediator it needs is made if it does not exist yet.
 */
#include "game/view/ViewContext.h"

#include "game/modules/initialize/InitializeManager.h"
#include "game/view/bubble/BubbleManager.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/ScreenConfigurations.h"
#include "game/view/screens/main/MainScreenMediator.h"
#include "game/view/screens/main/ui/shop/ShopMediator.h"
#include "game/view/tooltips/ToolTipManager.h"
#include "game/view/waiting/WaitingManager.h"
#include "game/view/windows/journal/JournalCard.h"
#include "mvc/mediators/MediatorContext.h"

namespace game::view {

/// Hangs the interface's clock under the game's.
class JugglerConfiguration : public IConfigurable {
public:
    static void describe(Describe<JugglerConfiguration>& type) { type.base<IConfigurable>(); }

    JugglerConfiguration(Juggler& uiJuggler, IContext* parent) : uiJuggler_(uiJuggler), parent_(parent) {}

    // The clock is asked of the parent, because in this context `Juggler` means the interface's
    // own one. Looked up here, that clock would be added to itself and nothing would advance it.
    void config(IContext&) override { parent_->getObject<Juggler>()->add(uiJuggler_.lock()); }

private:
    Weak<Juggler> uiJuggler_;
    Weak<IContext> parent_;
};

/// The views' common helpers, behind every module of the views, and the battle rows' spare card tiles.
struct ViewKitExtension : ExtensionOf<ViewKitExtension> {
    void extend(IContext& context) override { context.install<ViewKit, JournalCardFactory>(); }
};

void ViewContext::describe(Describe<ViewContext>& type) {
    type.base<MVCContext, IEventListener>();
}

ViewContext::ViewContext(IContext* parent)
    : MVCContext(parent), mediatorContext_(make<mvc::mediators::MediatorContext>(this)) {
    // Both are mapped as borrowed, while `mediatorContext_` keeps the object alive. They come
    // before the installs below, whose configurations have the mediator context injected.
    injector().mapBorrowed<IMediatorContext>(*mediatorContext_);
    // Under either type a request gives the mediator context's injector, not this context's own,
    // so what is made here can also resolve mediators.
    injector().mapBorrowed<IInjector, common::injection::Injector>(mediatorContext_->injector());

    install(make<Link>(uiJuggler_, &classOf<Juggler>(), "juggler"));
    install<ToolTipExtension, InitializeManager>();
    install(make<JugglerConfiguration>(*uiJuggler_, parent));
    install<ScreenViewConfiguration, MainScreenConfiguration, BubbleExtension, WaitingExtension, ViewKitExtension>();
}

void ViewContext::initialize() {
    // A repeated call stops here, before the start-up and before either event.
    if (initialized()) return;
    MVCContext::initialize();
    // The first dispatch reaches listeners added through this class's own methods, the second
    // those on the context's shared bus. Both follow the base's start-up, so a handler finds the
    // context initialized.
    contextEventDispatcher_->dispatchEventAs<ViewContextEvent>(ViewContextEvent::INITIALIZED);
    dispatcher().dispatchEventAs<ViewContextEvent>(ViewContextEvent::INITIALIZED);
}

Ref<IMediator> ViewContext::load(const Class& type) {
    return mediatorContext_->getObject(type).as<IMediator>();
}

void ViewContext::screenNavigate(std::string_view mainScreenId) {
    load<MainScreenMediator>()->navigateTo(mainScreenId);
}

void ViewContext::shopNavigate(const ShopTabId& shopId) {
    load<ShopMediator>()->natigateTo(shopId);
}

// The three overrides work on the private dispatcher, not on `dispatcher()`, which keeps the
// shared bus's traffic away from these listeners.
void ViewContext::addEventListener(std::string_view type, const EventListener& listener) {
    contextEventDispatcher_->addEventListener(type, listener);
}

void ViewContext::removeEventListener(std::string_view type, const EventListener& listener) {
    contextEventDispatcher_->removeEventListener(type, listener);
}

void ViewContext::removeEventListeners(std::optional<std::string_view> type) {
    contextEventDispatcher_->removeEventListeners(type);
}

}
