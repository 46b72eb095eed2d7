/*
 * Installs the game's modules into one context, in the order of the lines. Most are named by type,
 * while `ViewContext`, `AssetsConfiguration` and `ApplicationExtension` are made here and handed
 * over as objects. The position of a line is part of its meaning, since an extension can do real
 * work while it extends the context. The managers, the record maps and the loading view's
 * configuration have their own lists in the sibling structs.
 */
#include "game/extensions/GameExtensions.h"

#include "game/configurations/AssetsConfiguration.h"
#include "game/csv/CSVExtension.h"
#include "game/locations/LocationModel.h"
#include "game/managers/auth/AuthManager.h"
#include "game/managers/checksums/ChecksumManager.h"
#include "game/managers/clans/ClanBadgeManager.h"
#include "game/managers/navigation/NavigationManager.h"
#include "game/managers/purchases/PurchaseExtension.h"
#include "game/managers/tutorial/TutorialManager.h"
#include "game/modules/alert/AlertManager.h"
#include "game/modules/applications/ApplicationManager.h"
#include "game/modules/assets/AssetsManager.h"
#include "game/modules/consoles/ConsoleManager.h"
#include "game/modules/debugs/DebugManager.h"
#include "game/modules/devices/DeviceInfo.h"
#include "game/modules/formats/Formats.h"
#include "game/modules/hotkey/HotKeyManager.h"
#include "game/modules/logs/Logger.h"
#include "game/modules/net/ConnectionExtension.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/modules/skeletons/SkeletonFactory.h"
#include "game/modules/sounds/SoundManager.h"
#include "game/modules/states/StateDispatcher.h"
#include "game/modules/versions/VersionManager.h"
#include "game/utils/FpsUtil.h"
#include "game/view/ViewContext.h"
#include "game/view/notifications/BattleNotificationManager.h"
#include "game/view/notifications/NotificationManager.h"
#include "integration/SocialExtension.h"

namespace game::extensions {

void GameExtensions::extend(IContext& context) {
    context.install<LoggerExtension>();
    context.install<ConnectionExtension>();
    context.install<StateExtension>();
    context.install<AssetExtension>();
    // The tables are read during this module's `extend`. Its `config` is empty, so no later step
    // would complete a table that was missed here.
    context.install<CSVExtension>();
    context.install<HotKeyExtension>();
    context.install<ConsoleExtension>();
    context.install<DebugExtensions>();
    context.install<NotificationExtension>();
    context.install<BattleNotificationExtension>();
    context.install<ClanBadgeExtension>();
    context.install<LocationExtension>();
    context.install<ChecksumExtension>();
    // Needs the context's address at construction, hence an object and not a type.
    // `ConnectionConfiguration` relies on a `ViewContext` to learn whether the views are up before
    // it opens its pop-up.
    context.install(make<ViewContext>(&context));
    context.install(make<AssetsConfiguration>());
    context.install<ResourceExtension>();
    context.install<integration::SocialExtension>();
    context.install<FormatsExtension>();
    context.install<SoundExtension>();
    // `AuthManager` itself is installed separately, by `GameManagersExtensions`; the two entries
    // are not duplicates of each other.
    context.install<AuthExtension>();
    context.install<PurchaseExtension>();
    context.install<DeviceExtension>();
    context.install<UtilsExtension>();
    context.install<NavigationExtension>();
    context.install(make<ApplicationExtension>());
    context.install<SkeletonExtension>();
    context.install<TutorialExtension>();
    context.install<VersionExtension>();
    context.install<AlertExtension>();
}

}
