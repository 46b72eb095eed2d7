#pragma once

#include "game/Prelude.h"

// The managers of the player's state, the tables that they read and the services that they use, for headers that only
// hold one of them.
// clang-format off
namespace game::managers {
class AchieveManager; class ArenaManager; class AuthManager; class CardLevelManagerBehaviour; class CardManager;
class CardPropertiesManager; class ChatManager; class ChestBoxManager; class ChestBoxManagerBehaviour;
class ClanBadgeManager; class ClanManager; class CrownChestManager; class DeckManager; class FreeChestManager;
class GoldManager; class ILocalizeProvider; class IPurchase; class ItemManager; class ItemValidatorManager;
class JournalManager; class LocalizationManager; class OfferInfoManager; class OfferManager;
class PurchasesTrackedManager; class ScreenManager; class ShopManager; class StatsManager; class TimerManager;
class TopManager; class TutorialManager; class TVManager; class UserManager; class WindowsManager;
}
namespace game::records {
struct AchievementRecordMap; class ArenaRecordMap; struct CardRecordMap; class CardUpgradeRecordMap; struct ChestRecordMap;
class DesignationRecordMap; class ExperiencePerLevelRecordMap; class GemRecordMap; struct GoldRecordMap;
class LocalizationRecordMap; struct PaidItemsRecordMap;
}
namespace game::modules { class IAssetProvider; class SoundManager; class StorageManager; }
namespace game::net { class ServerRequest; }
namespace game::view { class ViewContext; }
// clang-format on
