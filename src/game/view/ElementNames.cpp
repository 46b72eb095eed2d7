/*
 * Gives display objects readable names and joins them into paths. The constructor collects the
 * views that have an id at that moment: screens, current windows and notifications. For one
 * object, of tries those first, then certain kinds of view, then the object's own name; pathOf
 * repeats this up the chain of parents.
 */
#include "game/view/ElementNames.h"

#include "game/GameContext.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/view/ContentView.h"
#include "game/view/bubble/BubbleMediator.h"
#include "game/view/notifications/NotificationManager.h"
#include "game/view/preloader/LoadingPicture.h"
#include "game/view/tooltips/ToolTipMediator.h"
#include "game/view/windows/WindowMediator.h"

namespace game {

ElementNames::ElementNames(const GameContext* context) {
    // Without a context no views are collected, and names come from the kind of view or the object
    // itself.
    if (!context) return;
    static constexpr std::string_view SCREENS[] = {
        ScreenId::MAIN,  ScreenId::SELECT_LOCATION, ScreenId::ENEMY_SEARCH,  ScreenId::BATTLE,
        ScreenId::CHEST, ScreenId::OPEN_CARD,       ScreenId::BATTLE_REPLAY,
    };
    if (const Ref<ScreenManager> screens = context->getObject<ScreenManager>())
        for (const std::string_view id : SCREENS)
            if (const DisplayObject* view = screens->getView(id)) views_.emplace_back(view, id);
    if (const Ref<WindowsManager> windows = context->getObject<WindowsManager>())
        for (const WindowType* type : {&WindowType::WINDOWS, &WindowType::POPUP})
            if (const WindowId* id = windows->getCurrentId(*type))
                views_.emplace_back(&windows->getWindow(*id)->view(), id->toString());
    if (const Ref<INotificationView> notifications = context->getObject<INotificationView>())
        views_.emplace_back(&notifications->view(), "notifications");
}

std::string_view ElementNames::of(const DisplayObject& object) const {
    // Matches the very object, so a child of a listed view does not get its id.
    for (const auto& [view, id] : views_)
        if (view == &object) return id;
    if (as<TooTipView>(&object)) return "toolTip";
    if (as<BubbleView>(&object)) return "bubble";
    if (as<LoadingPicture>(&object)) return "loading";
    return object.name();
}

std::string ElementNames::pathOf(const DisplayObject* object) const {
    if (!object) return {};
    const std::string_view name = of(*object);
    // The parents' path comes first, and an unnamed object adds no slash: an unnamed root, "main",
    // an unnamed box and "play" give "/main/play".
    return pathOf(object->parent()) + (name.empty() ? "" : "/" + std::string(name));
}

}
