/*
 * Declares the battle's types, and those it uses from neighbouring modules, without defining them,
 * so that headers can name them in references and pointers without including one another. Each
 * name stands in the namespace of its definition, because declaring it in another would create a
 * separate type that is never completed. A source file that reads a member, derives from a type or
 * creates an object has to include the full header.
 */
#pragma once

#include "game/Prelude.h"

// The battle's classes refer to each other all the time. This declares them, and what they use of other modules.
// clang-format off
namespace game::configurations { struct Configuration; }
namespace game::csv {
// C++ accepts either `class` or `struct` for the same type, but some ABIs encode the keyword in
// symbol names, so a type that changes its keyword should change it here too.
class BulletCSVMap; struct CardCSVMap; struct CardSoundCSVMap; struct MapCsvMap; struct MapTowerCsvMap; struct SpellCSVMap;
struct BulletCSV; struct CardSoundCSV; struct SpellCSV;
}
namespace game::managers {
class ArenaManager; class NavigationManager; class ILocalizeProvider;
class ScreenManager; class TimerManager; class UserManager; class WindowsManager;
}
namespace game::modules {
class HotKeyManager; class IAssetsManager; class ILogger; class ITextureProvider; class IUIBuilderFactory;
class SoundController; class SoundManager;
}
namespace game::net {
class ServerRequest;
// The empty handlers of `LocationInputManager` take several of these by reference, for which a
// declaration is enough.
struct Action; struct ActorAttack; struct ActorChangeHp; struct ActorDie; struct ActorMove; struct ActorSpawn;
struct FightActions; struct FinishBattle; struct MemberClanInfo; struct Missile; struct SpellSpawn;
}
namespace game::records { class ArenaRecordMap; struct CardRecordMap; struct CardLevelRecord; struct CardRecord; }
namespace game::view { class BattleNotificationManager; class ContentView; class NotificationManager; }

namespace game::locations {

class ActionCommandManager; class Animation; class AnimationFactory; class DeckQueue;
class DeckUseCards; class FightActionQueue; class FightShotManager; class IBaseBattleScreenMediator; class IBattleHand;
class IBattleNotifications; class IHandCard; class IHealth; class ILocationBuildingManager; class ILocationConverter;
class ILocationGeodataManager; class ILocationManagers; class ILocationModel; class ILocationSelectManager;
// NOLINTNEXTLINE(bugprone-forward-declaration-namespace): the battle's location, not a region of the map
class ILocationUnitManager; class Location; class LocationActorManager; class LocationBuildManager;
class LocationBuilding; class LocationBuildingManager; class LocationCard; class LocationComponentDataProvider;
class LocationConverter; class LocationDeckManager; class LocationDeploy; class LocationDeployManager;
class LocationDragManager; class LocationEffect; class LocationEffectManager; class LocationFightElixirManager;
class LocationFightManager; class LocationGhost; class LocationHealthBarManager; class LocationInputManager;
// `LocationObject` may be incomplete even where `Location` declares its static constant; only the
// definition of that constant needs the whole class.
class LocationJuggler; class LocationLayerProvider; class LocationManagers; class LocationMissile; class LocationObject;
class LocationObjectFactory; class LocationShakeManager; class LocationShot; class LocationSpawnManager;
class LocationSpell; class LocationSpellManager; class LocationSpellMissileManager; class LocationStarsManager;
class LocationTowersManager; class LocationUIDeckManager; class LocationUnit; class LocationUnitManager;
class LocationUsersManager; class LocationViewMediator; class MoveComponent; class SpellAnimation; class UnitAnimation;
struct FightActor; struct FightInfo; struct FightInfoDeckCard; struct LocationBounds; struct PlayerFightInfo;

}
// clang-format on
