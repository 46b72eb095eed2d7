/*
 * Plays short scripted fights and checks what the actors in them do. Each test calls begin()
 * first, then spawns actors or sends server actions as text, lets frames pass, and reads the
 * outcome from managers, components, display layers and played sounds. Actors are addressed by id
 * throughout, and the managers are looked up by type, so objects and counts carry over from one
 * step of a test to the next. Many checks therefore take a count beforehand and compare the
 * difference. Where a test needs an exact moment, it advances one component or object by hand
 * instead of running frames.
 */
#include "common/system/errors/Errors.h"
#include "game/battle/ScriptedFight.h"
#include "game/csv/CSVMaps.h"
#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/animations/LayerViewer.h"
#include "game/locations/animations/UnitAnimation.h"
#include "game/locations/animations/effects/DamageEffectComponent.h"
#include "game/locations/components/Arrival.h"
#include "game/locations/components/Health.h"
#include "game/locations/components/MoveComponent.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/components/healthBars/HealthBars.h"
#include "game/locations/fights/shots/LocationMissile.h"
#include "game/locations/fights/shots/LocationShot.h"
#include "game/locations/layers/LayerManagers.h"
#include "game/locations/managers/LocationEffectManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/mediators/LocationEffect.h"
#include "game/records/CardRecord.h"
#include "game/view/kit/Elements.h"
#include "stage/display/FrameClip.h"

namespace tests {
namespace {

using common::system::text::formatString;

class BattleActors : public ScriptedFight {
protected:
    // Casts the spawned actor to a unit, so cardId has to be a unit's card. Places are in
    // hundredths of a cell: {900, 2000} is cell (9, 20) when the board is not turned.
    LocationUnit& unit(int id, int cardId, int ownerId, Point place) const {
        return cast<LocationUnit>(spawn(id, cardId, ownerId, place));
    }
    // The text of rest is put in just before the closing brace, so it has to bring its own leading
    // comma, as in ", 'angle':270". Without it the move carries no heading, which one test below
    // relies on.
    static std::string moveOf(int id, Point to, const char* rest = "") {
        return formatString("{'actionType':'actorMove', 'objectId':{0}, 'coords':{'x':{1}, 'y':{2}}{3}}", id, to.x,
                            to.y, rest);
    }
    // The target is fixed at cell (9, 13), so the tests vary just card, speed and caster. Speed is
    // in hundredths of a cell a second.
    void castSpell(int cardId, int speed, int caster = OWN_KING) const {
        act(formatString("{'actionType':'spellSpawn', 'fromObjectId':{0}, 'cardId':{1}, 'speed':{2}, "
                         "'coords':{'x':900, 'y':1300}}",
                         caster, cardId, speed));
    }
    // The actor must exist and still carry a bar, since both are dereferenced. The result finds
    // the bar's parts by path, such as "icon/light".
    game::Elements barOf(int id) const {
        return game::Elements(&actor(id)->getComponent<DefaultHealthBar>()->content());
    }
    // Both lists are returned by reference, so a test that keeps the reference sees later
    // additions and removals without asking again.
    const auto& missiles() const { return get<LocationSpellMissileManager>().collection(); }
    const auto& effects() const { return get<LocationEffectManager>().collection(); }
    // Counts voices that both loop and are playing. Music is a loop too, so the tests take this
    // number before anyone walks and compare against it.
    long loops() const {
        const auto& voices = player->audio().voices;
        return std::count_if(voices.begin(), voices.end(),
                             [](const auto& voice) { return voice->loop && voice->playing; });
    }
};

TEST_F(BattleActors, AnObjectKeepsItsThreePlacesInStepAndSaysSoOnlyWhenItMoved) {
    begin();
    auto& factory = get<LocationObjectFactory>();
    // The factory checks the class it is given: one that does not extend Component raises an error
    // whose text names that class.
    EXPECT_ERROR(factory.instantiate(classOf<LocationConverter>()), common::system::errors::IllegalArgumentError,
                 "game.locations::LocationConverter, component must extend the common.composite::Component");
    const Ref<LocationEffect> object = factory.instantiate<LocationEffect>();
    int moves = 0;
    object->addEventListener(LocationObjectEvent::MOVE, {this, [&moves] { ++moves; }});
    // The board is 18 cells wide over 970 pixels and begins at pixel 286, so x = 3.9 lands at 286
    // + 3.9 × 53.89, about 496.2. Downwards the expected pixels fit 170 + 43.75 a row: 7.2 gives
    // 485 and 2 gives 257.5.
    const double cell = 970 / 18.0;

    object->setPositionFloat({3.9, 7.2});
    EXPECT_EQ(object->position(), (Point{3, 7}));
    EXPECT_THAT(object->positionPixel(), isNear({286 + 3.9 * cell, 485}));
    object->setPositionFloat({3.9, 7.2});
    EXPECT_EQ(moves, 1) << "the same place again says nothing";

    // A whole-cell position drops the fractions, so 3.7 and 2.2 become 3 and 2. Unlike
    // setPositionFloat it sends no MOVE itself: the change waits until updateDisplay(), which
    // returns true once and then false until something changes again.
    object->setPosition({3.7, 2.2});
    EXPECT_EQ(object->positionFloat(), (Point{3, 2}));
    EXPECT_THAT(object->positionPixel(), isNear({286 + 3 * cell, 257.5}));
    EXPECT_EQ(moves, 1) << "a whole cell waits for its caller";
    EXPECT_TRUE(object->updateDisplay());
    EXPECT_FALSE(object->updateDisplay());
    EXPECT_EQ(moves, 2);

    object->setZ(NaN);
    // The NaN is replaced by pixel 0 before the position is worked out, so x becomes -286 / 53.89,
    // about -5.31. As a cell that gives -5, where rounding down would give -6. No MOVE is sent for
    // it, so the count stays at 2.
    object->setPositionPixel({NaN, 257.5});
    EXPECT_EQ(object->z(), 0);
    EXPECT_EQ(object->x(), 0) << "a coordinate that is no number is 0";
    EXPECT_THAT(object->positionFloat(), isNear({-286 / cell, 2}));
    EXPECT_EQ(object->position(), (Point{-5, 2})) << "rounded, as a pixel is placed";
    EXPECT_EQ(moves, 2);

    const Ref<LocationEffect> linked = factory.instantiate<LocationEffect>();
    object->addComponent(linked);
    EXPECT_THAT(object->linkedLocationObjects(), ElementsAre(linked));
    // Removing a linked object takes it out of the list but does not end it, so the test disposes
    // of it itself.
    object->removeComponent(*linked);
    EXPECT_THAT(object->linkedLocationObjects(), IsEmpty());
    linked->dispose();

    const auto* handle = &object->animation();
    // Disposal, not the loss of the last reference, gives an object back to the factory: the test
    // still holds this one when it comes out again. A second dispose() must do no harm. The object
    // linked above was given back earlier, so getting this one shows that the latest returned is
    // the first reused.
    object->dispose();
    object->dispose();
    const Ref<LocationEffect> reused = factory.instantiate<LocationEffect>();
    ASSERT_EQ(reused, object);
    // A reused object must show nothing of its former life, so id and both positions are back at
    // zero. Its animation handle is the exception and keeps the same address.
    EXPECT_EQ(reused->id(), 0);
    EXPECT_EQ(reused->positionFloat(), Point{});
    EXPECT_EQ(reused->positionPixel(), Point{});
    EXPECT_EQ(&reused->animation(), handle) << "the handle of its first making serves again";
    reused->dispose();
}

TEST_F(BattleActors, ACardsObjectTakesItsRadiusFacingAndTimeFromItsRecord) {
    begin();
    // The three units differ in owner alone: the user, the enemy, and an id that belongs to
    // neither side. The third has no side, so nothing turns it and it keeps the direction from its
    // set-up.
    const LocationUnit &own = unit(10, card::SWORDSMAN, userId(), {900, 2000}),
                       &enemy = unit(11, card::SWORDSMAN, ENEMY, {900, 1000}),
                       &stranger = unit(12, card::SWORDSMAN, ENEMY + 5, {900, 1500});
    // Records keep the radius in hundredths of a cell, while the component holds cells. A record
    // value of 50 would read 0.5.
    EXPECT_EQ(own.getComponent<CollisionRadiusComponent>()->radius(), own.cardInfo().collisionRadius / 100.0);
    EXPECT_EQ(own.animation().direction(), 8);
    EXPECT_EQ(enemy.animation().direction(), 0);
    EXPECT_EQ(stranger.animation().direction(), 0) << "what its set-up gave it";
    EXPECT_FALSE(stranger.isTop() || stranger.isBottom());
    EXPECT_TRUE(own.isUserOwner() && !enemy.isUserOwner());

    const auto& levels = get<game::CardRecordMap>().getById(card::FREEZE)->levels;
    // Level 1 reads levels[1], not levels[0], so the list needs at least two entries. Durations
    // are in milliseconds and the remaining time is in seconds.
    ASSERT_GE(levels.size(), 2u);
    const Ref<LocationSpell> early = get<LocationObjectFactory>().instantiate<LocationSpell>();
    early->setContent(20, card::FREEZE, 1, ENEMY);
    EXPECT_EQ(early->remainingTime(), levels[1]->duration / 1000.0);
    early->dispose();
    const Ref<LocationSpell> spell = get<LocationObjectFactory>().instantiate<LocationSpell>();
    spell->setContent(20, card::FREEZE, 99, ENEMY);
    EXPECT_EQ(spell->remainingTime(), levels.back()->duration / 1000.0) << "past its last level, the last";
    // Advancing the spell also moves its animation's clock, so both show the same time left.
    spell->advanceTime(0.5);
    EXPECT_EQ(spell->spellAnimation().remainingTime(), levels.back()->duration / 1000.0 - 0.5);
    spell->dispose();
}

TEST_F(BattleActors, EachKindAnnouncesItsSetUpAndABuildingEachNewLevel) {
    begin();
    auto& factory = get<LocationObjectFactory>();
    std::vector<std::string_view> heard;
    // The listener keeps references to the object and to the list, so both have to outlive it. It
    // also checks that the event carries the very object it was sent from.
    const auto listen = [&](LocationObject& object, std::string_view key) {
        object.addEventListener(key, {this, [&heard, &object, key](const common::events::Event& event) {
                                          heard.push_back(key);
                                          EXPECT_EQ(event.data().as<LocationObject>().get(), &object) << key;
                                      }});
    };
    const Ref<LocationUnit> unit = factory.instantiate<LocationUnit>();
    const Ref<LocationBuilding> building = factory.instantiate<LocationBuilding>();
    const Ref<LocationSpell> spell = factory.instantiate<LocationSpell>();
    EXPECT_FALSE(unit->components() || building->components() || spell->components()) << "they keep their lists";
    listen(*unit, LocationUnitEvent::CHANGE);
    listen(*building, LocationBuildingEvent::CHANGE);
    listen(*spell, LocationObjectEvent::CHANGE);
    unit->setContent(30, card::SWORDSMAN, 1, userId());
    building->setContent(31, card::CANNON, 1, userId());
    spell->setContent(32, card::FREEZE, 1, ENEMY);
    EXPECT_THAT(heard,
                ElementsAre(LocationUnitEvent::CHANGE, LocationBuildingEvent::CHANGE, LocationObjectEvent::CHANGE));

    heard.clear();
    const int last = building->cardInfo().getMaxLevel();
    // With a single level the later setLevel(last) would repeat the current level and announce
    // nothing, so the test needs a building that can rise.
    ASSERT_GE(last, 2);
    building->setLevel(1);
    EXPECT_THAT(heard, IsEmpty()) << "the level that it has";
    EXPECT_TRUE(building->availableToLevelUp());
    building->setLevel(last);
    EXPECT_EQ(building->level(), last);
    EXPECT_FALSE(building->availableToLevelUp());
    EXPECT_THAT(heard, ElementsAre(LocationBuildingEvent::CHANGE));
    unit->dispose();
    building->dispose();
    spell->dispose();
}

TEST_F(BattleActors, EachRegistryHoldsOneObjectAnIdAndEndsItInItsKindsWay) {
    begin({.side = 1});
    constexpr int MINIONS = 7;
    // For side 1 the 18 by 32 board is turned round: x = 18 - 8.5 = 9.5 and y = 32 - 29.5 = 2.5.
    // The places expected further down are mirrored the same way.
    EXPECT_THAT(unit(20, card::SWORDSMAN, ENEMY, {850, 2950}).positionFloat(), isNear({9.5, 2.5}));
    const LocationUnit &flyer = unit(21, MINIONS, ENEMY, {850, 1500}), &other = unit(22, MINIONS, ENEMY, {850, 1600});
    EXPECT_THAT(get<LocationUnitManager>().getByMovementType(1), ElementsAre(&flyer, &other));
    std::vector<LocationUnit*> found{nullptr};
    EXPECT_EQ(&get<LocationUnitManager>().getByMovementType(1, found), &found);
    EXPECT_THAT(found, ElementsAre(nullptr, &flyer, &other)) << "appended to the list it is given";

    auto& buildings = get<LocationBuildingManager>();
    const ILocationGeodataManager& grid = location().managers().geodata();
    std::vector<std::string> heard;
    bool wholeWhileRemoved = false;
    std::size_t heldAtRemoveAll = 0;
    // One listener serves the three events and records their order. It also looks at the moment of
    // sending: on REMOVE the building must still have its owner, card and position, and on
    // REMOVE_ALL the list must still be full, so that listeners can read what is going away.
    for (const auto key : {BuildingEvent::ADD, BuildingEvent::REMOVE, BuildingEvent::REMOVE_ALL})
        buildings.addEventListener(key, {this, [&, key](const BuildingEvent& event) {
                                             heard.emplace_back(key);
                                             if (key == BuildingEvent::REMOVE_ALL)
                                                 heldAtRemoveAll = buildings.collection().size();
                                             if (key != BuildingEvent::REMOVE) return;
                                             const LocationBuilding& gone = *event.building();
                                             wholeWhileRemoved = gone.ownerId() == userId() &&
                                                                 gone.cardId() == card::CANNON &&
                                                                 gone.position() == Point{8, 20};
                                         }});
    spawn(30, card::CANNON, userId(), {950, 1150});
    // The cannon stands at (8.5, 20.5), cell (8, 20). It covers 3 by 3 cells, so its corner is one
    // cell less each way, at (7, 19).
    EXPECT_TRUE(grid.equals({7, 19}, 3, *actor(30)));
    // Id 30 is taken, so this cannon is refused: it adds nothing to the list, marks no cells and
    // sends no second ADD. Six buildings stand from the start, and the first cannon and the
    // enemy's make eight.
    spawn(30, card::CANNON, userId(), {350, 1150});
    spawn(31, card::CANNON, ENEMY, {350, 2150});
    EXPECT_EQ(buildings.collection().size(), 6u + 2);
    EXPECT_TRUE(grid.available({14.5, 20.5}, 3)) << "neither the second nor the enemy's enters the grid";
    setHp(30, 0);
    EXPECT_TRUE(wholeWhileRemoved);
    EXPECT_TRUE(grid.available({8.5, 20.5}, 3));
    EXPECT_THAT(heard, ElementsAre(BuildingEvent::ADD, BuildingEvent::ADD, BuildingEvent::REMOVE));

    // A unit dies to be seen and heard; a spell only goes.
    spawn(40, card::FREEZE, ENEMY, {900, 1600});
    // Counted after the spell is in place, so an effect of its arrival cannot pass for one of its
    // end.
    const std::size_t shown = effects().size();
    auto& actors = get<LocationActorManager>();
    actors.die(40);
    EXPECT_FALSE(actor(40));
    EXPECT_EQ(effects().size(), shown);
    const std::string dying = player->get<game::CardSoundCSVMap>().getById(MINIONS)->die;
    const int cries = played(dying);
    actors.die(21);
    EXPECT_FALSE(actor(21) || get<LocationUnitManager>().getById(21));
    EXPECT_EQ(effects().size(), shown + 1);
    EXPECT_EQ(played(dying), cries + 1);

    // Spells run out in the frame that takes their time to nothing.
    auto& spells = get<LocationSpellManager>();
    LocationSpell &brief = cast<LocationSpell>(spawn(41, card::FREEZE, ENEMY, {900, 1600})),
                  &longer = cast<LocationSpell>(spawn(42, card::FREEZE, ENEMY, {900, 1700}));
    // Leaves 0.05 s on the first spell and 0.2 s on the second. A step of 0.1 s then takes the
    // first below nothing, while the second has 0.1 s left and must survive the removal of its
    // neighbour.
    brief.advanceTime(brief.remainingTime() - 0.05);
    longer.advanceTime(longer.remainingTime() - 0.2);
    spells.advanceTime(0.1);
    EXPECT_FALSE(actor(41));
    EXPECT_EQ(actor(42), &longer);

    const std::size_t standing = buildings.collection().size();
    buildings.removeAll();
    EXPECT_EQ(heldAtRemoveAll, standing) << "the list empties after the word";
    EXPECT_THAT(buildings.collection(), IsEmpty());
    EXPECT_FALSE(actor(31) || buildings.getById(31));
    buildings.removeAll();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), BuildingEvent::REMOVE_ALL), 1) << "an empty one says nothing";
}

TEST_F(BattleActors, ANewUnitSettlesAndAPlayedCardsDialCountsDownInItsSidesColours) {
    begin();
    const LocationUnit& swordsman = unit(10, card::SWORDSMAN, ENEMY, {900, 1000});
    // Splits the layers' vertical scales into figure and shadow, because the landing animation
    // stretches the figure and leaves the shadow as it was.
    const auto scales = [&] {
        std::vector<double> figure, shadow;
        for (const Ref<LayerViewer>& layer : swordsman.animation().component()->layers())
            (layer->layerName() == "shadow" ? shadow : figure).push_back(layer->scaleY());
        return std::pair(figure, shadow);
    };
    const std::vector<double> shadowBefore = scales().second;
    EXPECT_THAT(scales().first, testing::Each(2.0)) << "stretched before it is first drawn";
    frame(1 / 60.0);
    // The stretch shrinks by 5 a second: one frame takes 2 to 2 - 5/60, about 1.917, and 0.2 s is
    // enough to reach 1. The component then removes itself from the unit.
    EXPECT_THAT(scales().first, testing::Each(testing::DoubleNear(2 - 5 / 60.0, 1e-6)));
    EXPECT_EQ(scales().second, shadowBefore);
    pass(0.2);
    EXPECT_THAT(scales().first, testing::Each(1.0));
    EXPECT_FALSE(swordsman.getComponent<SpawnAnimationComponent>());

    struct Countdown {
        int left, total;
        bool own;
    };
    // The third case repeats the first so that it meets a dial that has been used. A total of 0
    // with time left must not lead to a division by zero, and no time left must complete without
    // showing a dial.
    for (const Countdown& countdown :
         {Countdown{3000, 5000, true}, {3000, 5000, false}, {3000, 5000, true}, {500, 0, false}, {0, 1000, true}}) {
        const auto [left, total, own] = countdown;
        SCOPED_TRACE(testing::Message() << left << " of " << total << (own ? ", own" : ""));
        const Ref<LocationDeploy> marker = get<LocationObjectFactory>().instantiate<LocationDeploy>();
        marker->setPositionFloat({9, 20});
        // Taken before setDeploy(), which is the call that puts up the dial.
        const std::size_t shown = layers().ui().numChildren();
        marker->setDeploy(left, total, own ? userId() : ENEMY);
        bool completed = false;
        marker->addEventListener(common::events::Event::COMPLETE, {this, [&completed] { completed = true; }});
        if (left == 0) {
            EXPECT_EQ(layers().ui().numChildren(), shown) << "nothing to count down, no dial";
            frame(1 / 60.0);
            EXPECT_TRUE(completed) << "over on the first frame";
            marker->dispose();
            continue;
        }
        // The reference keeps the dial alive after the marker lets go of it, so its missing parent
        // can still be checked at the end.
        const Ref<stage::DisplayObject> dial = layers().ui().children().back();
        EXPECT_THAT(dial->position(), isNear(marker->positionPixel()));
        const auto& clip = game::Elements(&cast<stage::Container>(*dial)).get<stage::FrameClip>("progress");
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the texture's name begins with the side's prefix.
        EXPECT_EQ(clip.texture()->name().rfind(own ? "blue_timer_progress_" : "red_timer_progress_", 0), 0u);
        // The frame follows the share of time already gone and is cut to a whole number. With 3 s
        // of 5 s left, 2/5 has passed, so a clip of 11 frames would stand at frame 4. A total of 0
        // stays at frame 0.
        const auto frameAt = [&](double seconds) {
            const double whole = countdown.total / 1000.0;
            return whole > 0 ? int((clip.numFrames() - 1) * (whole - seconds) / whole) : 0;
        };
        // The third dial is the first one back from the builder, which last showed its end.
        EXPECT_EQ(clip.currentFrame(), frameAt(left / 1000.0)) << "the dial shows its own start at once";
        frame(1 / 60.0);
        EXPECT_EQ(clip.currentFrame(), frameAt(left / 1000.0 - 1 / 60.0));
        pass(3);
        EXPECT_TRUE(completed);
        EXPECT_FALSE(dial->parent()) << "the dial goes back to the builder";
        marker->dispose();
    }
}

TEST_F(BattleActors, ABarIsChosenByLengthSideAndWhetherItIsTheUsers) {
    begin({.watching = true});
    const auto& bars = get<LocationHealthBarManager>();
    // Taking typeid through a reference gives the class of the object itself, not of the pointer's
    // declared type. Type information lasts for the whole program, so the pointer stays valid
    // after the bar is disposed of. No bar at all gives null.
    const auto classOfBar = [&](bool isUser, bool isBottom, int length) -> const std::type_info* {
        const Ref<DefaultHealthBar> bar = bars.getInstanceBy(isUser, isBottom, length);
        if (!bar) return nullptr;
        const DefaultHealthBar& made = *bar;
        const std::type_info* type = &typeid(made);
        bar->dispose();
        return type;
    };
    // Lengths 1 to 3 share their classes and 4 belongs to the kings. A user's bar on the top side
    // has no class, so null is the answer there, as it is for lengths outside 1 to 4.
    for (const int length : {1, 2, 3}) {
        EXPECT_EQ(classOfBar(true, true, length), &typeid(BlueUserHealthBar)) << length;
        EXPECT_EQ(classOfBar(false, true, length), &typeid(BlueHealthBar)) << length;
        EXPECT_EQ(classOfBar(false, false, length), &typeid(RedHealthBar)) << length;
        EXPECT_EQ(classOfBar(true, false, length), nullptr) << length;
    }
    EXPECT_EQ(classOfBar(true, true, 4), &typeid(BlueKingHealthBar));
    EXPECT_EQ(classOfBar(false, false, 4), &typeid(RedKingHealthBar));
    for (const int length : {0, 5})
        EXPECT_EQ(classOfBar(false, true, length), nullptr) << length;

    const LocationCard& watched = spawn(10, card::SWORDSMAN, location().bottomPlayerId(), {900, 2000});
    const DefaultHealthBar& bar = *watched.getComponent<DefaultHealthBar>();
    EXPECT_EQ(&typeid(bar), &typeid(BlueHealthBar)) << "a watcher owns nothing";
}

TEST_F(BattleActors, APlayedCardLandsUnderACountdown) {
    begin({.side = 1});
    act("{'actionType':'actorSpawn', 'ownerId':7, 'actorId':1, 'hp':5, 'maxHp':9, 'isUserAction':true, "
        "'deployTime':1000,"
        "'deployTimeLeft':1000, 'objects':[{'id':10, 'coords':{'x':800, 'y':2000}}, {'id':11, 'coords':{'x':1000, "
        "'y':2000}}]}");
    // The board is turned for side 1: (8, 20) becomes (18 - 8, 32 - 20) = (10, 12), and the second
    // unit lands at (8, 12). The marker further down stands at their mean, (9, 12).
    EXPECT_THAT(actor(10)->positionFloat(), isNear({10, 12}));
    EXPECT_EQ(actor(11)->animation().state(), "i0");
    EXPECT_EQ(actor(11)->health()->total(), 9);
    // The card sounds once although two units land, while two effects are shown.
    EXPECT_EQ(played("sound_land_light"), 1);
    EXPECT_EQ(effects().size(), 2u);

    const auto& markers = get<LocationDeployManager>().collection();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_THAT(markers[0]->positionFloat(), isNear({9, 12}));
    pass(0.9);
    EXPECT_EQ(markers.size(), 1u);
    pass(1);
    EXPECT_THAT(markers, IsEmpty());
    EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(BattleActors, FaultyActionsAreSkipped) {
    begin();
    const LocationCard& first = spawn(10, card::SWORDSMAN, ENEMY, {900, 1000});
    // Four faults in one message: an id already held, an unknown card, a place off the board, and
    // objects that lack coordinates or are null. Each is handled on its own, so one bad action
    // does not stop the rest. The cannon off the board is still made and is destroyed further
    // down.
    act(spawnOf(10, card::SWORDSMAN, ENEMY, {500, 500}) + "," + spawnOf(11, 999, ENEMY, {900, 900}) + "," +
        spawnOf(12, card::CANNON, userId(), {-50, 3300}) +
        ",{'actionType':'actorSpawn', 'actorId':1, 'isUserAction':true, 'objects':[{'id':13}, null]}");
    // Each action arrives without most of its fields, once for a unit that exists and once for an
    // id nobody has. Neither may move the unit or launch anything.
    for (const char* type : {"actorMove", "actorMoved", "actorAttack", "missileSpawn", "spellSpawn", "cardUsed",
                             "actorRush", "actorChangeMovementSpeed", "actorChangeAttackSpeed"})
        for (const int id : {10, 99})
            act(formatString("{'actionType':'{0}', 'objectId':{1}, 'fromObjectId':{1}, 'cardId':52}", type, id));
    castSpell(999, 500);
    castSpell(card::FIRE_BALL, 500, 99);
    pass(0.2);

    EXPECT_EQ(actor(10), &first);
    EXPECT_THAT(first.positionFloat(), isNear({9, 10}));
    EXPECT_EQ(get<LocationUnitManager>().collection().size(), 1u) << "a second unit under one id";
    EXPECT_TRUE(logged("unit 10 is already there"));
    EXPECT_FALSE(actor(11) || actor(13));
    EXPECT_THAT(missiles(), IsEmpty());

    // Another kind may take an id that is held: the id then finds the newer object.
    act(spawnOf(10, card::CANNON, userId(), {100, 2000}));
    ASSERT_TRUE(actor(10));
    EXPECT_EQ(actor(10)->cardId(), card::CANNON);
    EXPECT_EQ(get<LocationUnitManager>().getById(10), &first);
    // The first blow on 10 destroys the cannon, which took over the id. The second finds nobody,
    // because the id does not fall back to the unit, so no unit's death is heard. Only the six
    // buildings from the start remain as actors.
    for (const int id : {10, 10, 12})
        setHp(id, 0);
    EXPECT_EQ(get<LocationActorManager>().actors().size(), 6u);
    EXPECT_EQ(played("sound_destroy"), 2) << "the cannon under the unit's id, and the one off the board";
    EXPECT_EQ(played("sound_die_small"), 0);

    const LocationCard& spell = spawn(40, card::FREEZE, ENEMY, {900, 1600});
    act(spawnOf(40, card::FREEZE, ENEMY, {900, 1700}));
    auto& spells = get<LocationSpellManager>();
    EXPECT_EQ(spells.collection().size(), 1u) << "a second spell under one id";
    EXPECT_EQ(actor(40), &spell);
    EXPECT_TRUE(logged("spell 40 is already there"));
    auto& units = get<LocationUnitManager>();
    const std::size_t unitsHeld = units.collection().size();
    // Removing an id that is not held is logged and leaves the list as it was.
    units.remove(99);
    spells.remove(98);
    EXPECT_TRUE(logged("unit 99 is not there") && logged("spell 98 is not there"));
    EXPECT_EQ(units.collection().size(), unitsHeld);
    EXPECT_EQ(spells.collection().size(), 1u);

    // A card of no known kind makes nothing, and its id then finds nothing.
    player->get<game::CardRecordMap>().getById(card::GIANT_CRAB)->actorType = 3;
    // The id table forgets spell 40 although no new object replaces it, while the spell's own
    // manager keeps it. The two lookups can therefore differ after such an action.
    act(spawnOf(40, card::GIANT_CRAB, ENEMY, {900, 1800}));
    EXPECT_FALSE(actor(40));
    EXPECT_EQ(spells.getById(40), &spell);
}

TEST_F(BattleActors, HealthElixirAndHandsTakeTheServersWordAsItStands) {
    begin();
    // Each case sets a first value, then sends the second with or without the damage flag. A flash
    // needs both the flag and a real loss: 200 to 120 flashes, 100 to 120 does not. The badge
    // lights up in the one case whose bar visibly drops, 70 to 60 of 100.
    struct Case {
        int before, amount;
        bool damaged, flashes, pulses;
    };
    int id = 20;
    // A bar at or above its total stands full, and a full bar shows no light.
    for (const Case& hit : {Case{200, 120, true, true, false},
                            {100, 120, true, false, false},
                            {200, 120, false, false, false},
                            {70, 60, true, true, true},
                            {60, 60, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << hit.before << (hit.damaged ? " hit" : " set"));
        LocationCard& target = spawn(++id, card::SWORDSMAN, ENEMY, {900, 1000});
        setHp(id, hit.before, false);
        // Clears any effect left by the first value, so that one found afterwards comes from the
        // hit itself.
        target.removeComponents(classOf<DamageEffectComponent>());
        setHp(id, hit.amount, hit.damaged);
        EXPECT_EQ(target.health()->current(), hit.amount);
        EXPECT_EQ(target.getComponent<DamageEffectComponent>() != nullptr, hit.flashes);
        pass(0.15);
        EXPECT_NEAR(barOf(id)["icon/light"].alpha(), hit.pulses ? 0.3 : 0, 1e-3) << "the bar is drawn anew";
    }
    setHp(id, 0);
    EXPECT_FALSE(actor(id));

    auto& elixirs = get<LocationFightElixirManager>();
    elixirs.resetRegeneration();
    pass(1);
    const double filled = elixirs.percentToNextOne();
    ASSERT_GT(filled, 0.2);
    // The countdown to the next point is compared before and after. A point marked fromCard leaves
    // it alone, while a plain one starts it again from nothing.
    act(formatString("{'actionType':'giveElixir', 'ownerId':{0}, 'fromCard':true}", ENEMY));
    EXPECT_GT(elixirs.percentToNextOne(), filled) << "a card's point leaves the countdown running";
    act(formatString("{'actionType':'giveElixir', 'ownerId':{0}}", ENEMY));
    EXPECT_LT(elixirs.percentToNextOne(), 0.1) << "one step into a full period";

    act(formatString("{'actionType':'actorSpawn', 'ownerId':{0}, 'actorId':1, 'isUserAction':true, 'deployTime':900, "
                     "'deployTimeLeft':900, 'objects':[{'id':30, 'coords':{'x':800, 'y':2000}}, {'id':31, 'coords':"
                     "{'x':900, 'y':2000}}, {'id':32, 'coords':{'x':1000, 'y':2000}}]},"
                     "{'actionType':'actorSpawn', 'ownerId':{1}, 'actorId':1, 'deployTime':900, "
                     "'objects':[{'id':33, 'coords':{'x':900, 'y':1000}}]}",
                     userId(), ENEMY));
    const auto& markers = get<LocationDeployManager>().collection();
    ASSERT_EQ(markers.size(), 1u) << "only a card that was played is marked";
    // The marker stands at the mean of the three units, (8 + 9 + 10) / 3 = 9. The second action
    // lacks isUserAction and so gets no marker, though its unit is made.
    EXPECT_THAT(markers[0]->positionFloat(), isNear({9, 20}));
    EXPECT_TRUE(actor(32) && actor(33));

    LocationUnit& walker = unit(40, card::GIANT_CRAB, ENEMY, {900, 900});
    // A step lasts 0.1 s, so the first point is 5 s away and the 0.3 s that pass leave the unit
    // far from its end. Reaching (9, 12) can then come just from the end of the battle.
    walker.move().enqueue({9, 9.5}, clock().step() + 50, 0);
    walker.move().enqueue({9, 12}, clock().step() + 60, 0);
    walker.move().start();
    pass(0.3);
    send("finishBattle", Value::map({{"step", 1}}));
    frame(0.1);
    ASSERT_TRUE(clock().isFinished());
    EXPECT_THAT(walker.positionFloat(), isNear({9, 12})) << "the end puts each unit at the end of its path";

    // Starts another fight within the same test. Nothing fetched from the first one is used after
    // this call.
    begin({.type = FightType::REPLAY, .watching = true});
    DeckQueue& bottom = *get<LocationDeckManager>().getDeck(location().bottomPlayerId());
    // This local hides the fixture's played(), which counts sounds, until the end of the test.
    const int played = bottom.getId(0);
    act(formatString("{'actionType':'cardUsed', 'ownerId':{0}, 'cardId':{1}}", location().bottomPlayerId(), played));
    EXPECT_NE(bottom.getId(0), played) << "a replay turns its hands too";
}

TEST_F(BattleActors, AnExpiredSpellIsForgotten) {
    begin();
    spawn(10, card::FREEZE, ENEMY, {900, 2000});
    // The spell lasts about 4 s: it is still there at 3.9 s and gone by 4.1 s.
    pass(3.9);
    EXPECT_TRUE(actor(10));
    pass(0.2);
    EXPECT_FALSE(actor(10));

    spawn(11, card::FREEZE, ENEMY, {900, 2000});
    // Id 10 must have left the table with its spell. Otherwise this blow would reach the reused
    // object, which now lives under id 11.
    setHp(10, 0);
    EXPECT_TRUE(actor(11)) << "it has the old one's object, and not its id";
}

TEST_F(BattleActors, AUnitWalksSmoothlyAndTurnsByNotches) {
    begin({.side = 1});
    LocationUnit& walker = unit(10, card::SWORDSMAN, userId(), {850, 2950});
    MoveComponent& move = walker.move();
    act(moveOf(10, {850, 2950}, ", 'angle':270"));
    // The heading swings by half a turn, but the unit turns one notch for the move. A state is a
    // letter and a direction number: i stands, w walks and a strikes, so "w9" is walking one notch
    // on from direction 8.
    act(moveOf(10, {850, 2900}, ", 'angle':90"));
    EXPECT_THAT(walker.positionFloat(), isNear({9.5, 3}));
    EXPECT_EQ(walker.animation().state(), "w9") << "one notch from up to down";
    act(moveOf(10, {850, 2850}, ", 'angle':247.5"));
    EXPECT_EQ(walker.animation().state(), "w9") << "it faces that way already";
    move.advanceTime(0.15);
    EXPECT_EQ(walker.animation().state(), "i9");

    move.enqueue({9.5, 3.7}, 100, 9);
    move.enqueue({9.5, 9}, 101, 9);
    // Replaces the point held for step 101, so the unit heads for 4.5 and not for 9.
    move.replace({9.5, 4.5}, 101);
    // From 3.5 to 3.7 in one step of 0.1 s is 2 cells a second. The 0.05 s left after reaching 3.7
    // adds 0.1 at that speed, giving 3.8. At the pace of the next stretch, 0.8 a step, it would be
    // 4.1.
    move.advanceTime(0.15);
    EXPECT_THAT(walker.positionFloat(), isNear({9.5, 3.8})) << "past a point at the speed of the stretch before it";
    move.enqueue({9.5, 4.5}, 102, 9);
    move.enqueue({9.5, 5}, 103, 9);
    const int swings = played("sound_swing");
    act("{'actionType':'actorAttack', 'objectId':10, 'enemyObjectId':1}");
    EXPECT_THAT(walker.positionFloat(), isNear({9.5, 5})) << "a blow is struck from the end of the path";
    EXPECT_EQ(walker.animation().state(), "a0");
    EXPECT_EQ(played("sound_swing"), swings + 1) << "the attacker's card sounds its blow";

    // actorMoved sets the place outright, here (18 - 8, 32 - 27) = (10, 5), without walking there.
    // The two ratios arrive as percentages, so 50 becomes 0.5 and 140 becomes 1.4.
    act("{'actionType':'actorMoved', 'objectId':10, 'coords':{'x':800, 'y':2700}},"
        "{'actionType':'actorChangeMovementSpeed', 'objectId':10, 'ratio':50},"
        "{'actionType':'actorChangeAttackSpeed', 'objectId':10, 'ratio':140},"
        "{'actionType':'actorRush', 'objectId':10}");
    EXPECT_THAT(walker.positionFloat(), isNear({10, 5}));
    EXPECT_TRUE(walker.animation().isRush());
    EXPECT_EQ(walker.animation().walkSpeedRatio(), 0.5);
    EXPECT_EQ(walker.animation().attackSpeedRatio(), 1.4);

    {
        // Expects one logged error while it is in scope. The move carries no angle and is refused,
        // but the elixir action behind it in the same message must still be carried out.
        const ExpectedError noHeading("");
        const int gifts = get<LocationFightElixirManager>().getElixir(ENEMY);
        act(moveOf(10, {800, 2600}) + formatString(", {'actionType':'giveElixir', 'ownerId':{0}}", ENEMY));
        EXPECT_EQ(noHeading.count(), 1);
        EXPECT_EQ(get<LocationFightElixirManager>().getElixir(ENEMY), gifts + 1) << "the rest of its step still runs";
    }
    // A path keeps its last point after the unit has arrived, so back() shows where the walk ended
    // and that the refused point was not added.
    ASSERT_FALSE(move.path().empty());
    EXPECT_THAT(Point(move.path().back()), isNear({10, 5})) << "a move without a heading is refused";
}

TEST_F(BattleActors, AWalkOutlastsItsLastPointByTwoStepsAndAShoveNeitherTurnsNorWalks) {
    begin();
    LocationUnit& walker = unit(10, card::SWORDSMAN, ENEMY, {900, 1000});
    MoveComponent& move = walker.move();
    move.enqueue({9, 12}, 1, 0);
    move.enqueue({9, 12}, 2, 0);
    EXPECT_EQ(Point(move.path()[1]), (Point{9.000001, 12.000001})) << "a point again is nudged aside";

    // Reached in the second advance, which counts towards the two steps.
    const std::pair<double, const char*> advances[] = {{0.06, "w0"}, {0.06, "w0"}, {0.1, "w0"}, {0.05, "i0"}};
    // The point is reached during the second advance, whose whole 0.06 s counts. With 0.1 s more
    // that makes 0.16 s, still under two steps of 0.1 s, so it walks. The last 0.05 s brings 0.21
    // s, and it stands.
    for (const auto& [time, state] : advances) {
        move.advanceTime(time);
        EXPECT_EQ(walker.animation().state(), state) << time;
    }
    move.enqueue({9, 13}, 3, 0);
    move.advanceTime(0.12);
    // Arrives 0.02 s after the previous point was reached, inside the two steps, so the walk goes
    // on without a moment of standing.
    move.enqueue({9, 14}, 4, 0);
    move.advanceTime(0.1);
    EXPECT_EQ(walker.animation().state(), "w0") << "a point within the two steps walks on";

    LocationUnit& shoved = unit(11, card::SWORDSMAN, ENEMY, {300, 1000});
    // With an empty path, replace() puts the unit on the point at once. The move that follows
    // starts from that shove: half a step of 0.05 s brings it halfway from 3 to 5, with the state
    // unchanged.
    shoved.move().replace({3, 12}, 7);
    EXPECT_EQ(shoved.positionFloat(), (Point{3, 12}));
    shoved.move().enqueue({5, 12}, 8, 12);
    shoved.move().advanceTime(0.05);
    EXPECT_THAT(shoved.positionFloat(), isNear({4, 12}));
    EXPECT_EQ(shoved.animation().state(), "i0") << "from a shove it neither turns nor walks";
}

TEST_F(BattleActors, WalkersShareOneLoopOfSteps) {
    begin();
    const long music = loops();
    // A hundred steps last about 10 s, so neither walker arrives during the test. The loop can end
    // just because the walkers die.
    for (const int id : {10, 11}) {
        MoveComponent& move = unit(id, card::GIANT_CRAB, ENEMY, {900, 900}).move();
        for (int step = 0; step < 100; ++step)
            move.enqueue({9, 9 + 0.1 * step}, step, 0);
        move.start();
    }
    pass(0.5);
    EXPECT_EQ(loops(), music + 1);
    setHp(10, 0);
    pass(1.5);
    EXPECT_EQ(loops(), music + 1);
    setHp(11, 0);
    // The loop fades out instead of stopping at once, so time has to pass before it is counted as
    // gone.
    pass(1.5);
    EXPECT_EQ(loops(), music);
}

TEST_F(BattleActors, StepsFadeWhenAWalkerStandsOrIsSentToItsEndAndARusherWalksOnToThem) {
    begin();
    const long music = loops();
    int id = 10;
    // Three points take 0.2 s, so both units have arrived well before the second count. The
    // walker's steps then fade by themselves, while the rusher's go on until goToEnd() ends them.
    for (const bool rushes : {false, true}) {
        SCOPED_TRACE(rushes ? "rushing" : "walking");
        MoveComponent& move = unit(++id, card::GIANT_CRAB, ENEMY, {900, 900}).move();
        if (rushes) act(formatString("{'actionType':'actorRush', 'objectId':{0}}", id));
        for (int step = 0; step < 3; ++step)
            move.enqueue({9, 9 + 0.1 * step}, step, 0);
        move.start();
        pass(0.1);
        EXPECT_EQ(loops(), music + 1);
        pass(1.5);
        EXPECT_EQ(move.path().size(), 1u);
        EXPECT_EQ(loops(), music + (rushes ? 1 : 0)) << "it stands";
        move.goToEnd();
        pass(1.5);
        EXPECT_EQ(loops(), music);
    }

    LocationUnit& sent = unit(++id, card::GIANT_CRAB, ENEMY, {900, 900});
    for (int step = 0; step < 100; ++step)
        sent.move().enqueue({9, 9 + 0.1 * step}, step, 0);
    sent.move().start();
    pass(0.3);
    ASSERT_EQ(loops(), music + 1);
    sent.move().goToEnd();
    // The hundredth point is 9 + 0.1 × 99 = 18.9. Sent there in mid-walk, the unit arrives at
    // once, and its steps fade too.
    EXPECT_THAT(sent.positionFloat(), isNear({9, 18.9}));
    pass(1.5);
    EXPECT_EQ(loops(), music);
}

TEST_F(BattleActors, ACardWithoutARowOfSoundsWalksInSilence) {
    begin();
    int id = 10;
    // The first row leaves the move sound empty, and the second text adds no row at all. Neither
    // may keep the unit from walking or start a loop.
    for (const char* row : {"4;crabman_1;", ""}) {
        SCOPED_TRACE(row);
        player->get<game::CardSoundCSVMap>().parse(std::string("id;name;move\nint;String;String\n") + row);
        const long music = loops();
        MoveComponent& move = unit(++id, card::GIANT_CRAB, ENEMY, {900, 900}).move();
        move.enqueue({9, 9}, 0, 0);
        move.enqueue({9, 10}, 1, 0);
        move.start();
        pass(0.05);
        // Half of the first stretch has been walked, so both its ends are still in the path. This
        // shows that the silence is not that of a unit standing still.
        EXPECT_EQ(move.path().size(), 2u) << "it walks";
        EXPECT_EQ(loops(), music);
    }
}

TEST_F(BattleActors, HealthBarsShowWhatMatters) {
    begin();
    spawn(10, card::SWORDSMAN, userId(), {900, 2000});
    spawn(11, card::SWORDSMAN, ENEMY, {900, 1000});
    // At full health the user's unit hides its whole bar, while the enemy's keeps its badge and
    // hides just the length beside it.
    EXPECT_FALSE(barOf(10).root().visible());
    EXPECT_TRUE(barOf(11).root().visible());
    EXPECT_FALSE(barOf(11)["bar"].visible());
    EXPECT_THAT(barOf(11).root().position(), isNear(actor(11)->positionPixel() + Point{0, -85}));
    const double centred = barOf(11)["icon"].x();
    setHp(11, 99);
    EXPECT_NE(barOf(11)["icon"].x(), centred) << "the badge goes back beside the bar";
    EXPECT_NEAR(centred, barOf(11).root().localBounds().width / 2, 1e-6) << "alone, it stood in the bar's middle";

    setHp(10, 60);
    EXPECT_TRUE(barOf(10).root().visible());
    // The whole length is 67.17, and 60 of 100 health leaves 40.302.
    EXPECT_NEAR(barOf(10)["bar/bar"].width(), 40.302, 1e-3);
    EXPECT_TRUE(actor(10)->getComponent<DamageEffectComponent>());
    pass(0.15);
    EXPECT_NEAR(barOf(10)["icon/light"].alpha(), 0.3, 1e-3);
    setHp(10, 100, false);
    EXPECT_FALSE(barOf(10).root().visible()) << "whole again, the user's unit hides its bar";

    setHp(11, 50);
    // Lets the first light go out, so the one seen after the heal belongs to the heal.
    pass(0.3);
    setHp(11, 80);
    pass(0.15);
    EXPECT_NEAR(barOf(11)["icon/light"].alpha(), 0.3, 1e-3) << "a heal told as damage lights the badge too";

    setHp(ENEMY_KING, 1324, false);
    EXPECT_EQ(barOf(ENEMY_KING).text("bar/value").text(), "1324");
    EXPECT_NEAR(barOf(ENEMY_KING)["bar/bar"].width(), 114.0 * 1324 / actor(ENEMY_KING)->health()->total(), 1e-3);
    EXPECT_FALSE(actor(ENEMY_KING)->getComponent<DamageEffectComponent>());

    setHp(10, 0);
    spawn(12, card::SWORDSMAN, userId(), {900, 2000});
    setHp(12, 50, false);
    // The bar last showed 40.302 for unit 10. Taking that as its full length would give 20.151 at
    // half health, where 67.17 / 2 = 33.585 is right.
    EXPECT_NEAR(barOf(12)["bar/bar"].width(), 33.585, 1e-3) << "a reused bar has its whole length";
    EXPECT_EQ(barOf(12)["icon/light"].alpha(), 0);
}

TEST_F(BattleActors, AShotArcsToWhereItsTargetWasLast) {
    begin();
    const LocationCard& bomber = spawn(10, card::BOMBER, userId(), {900, 2000});
    const LocationCard& victim = spawn(11, card::SWORDSMAN, ENEMY, {900, 1400});
    // At mid-flight the shot is expected at the mean of the launch and target heights plus the
    // arc's 90.
    const double meanHeight = (bomber.cardInfo().projectileZ + victim.cardInfo().projectileTargetZ) / 2.0;
    act("{'actionType':'missileSpawn', 'fromObjectId':10, 'toObjectId':11, 'speed':100}");
    const auto& shots = get<FightShotManager>().collection();
    LocationShot& shot = *shots.at(0);
    EXPECT_THAT(shot.positionPixel(),
                isNear(bomber.positionPixel() - Point{0, double(bomber.cardInfo().projectileRadius)}));

    // Speed 100 is one cell a second, so the distance in cells is also the flight time in seconds,
    // and half of it brings the shot to the middle of its arc.
    const double way = shot.positionFloat().y - 14;
    shot.advanceTime(way / 2);
    EXPECT_NEAR(shot.z(), meanHeight + 90, 1e-6);
    // The target dies in mid-flight. The shot must keep the last known place, (9, 14), and explode
    // there.
    setHp(11, 0);
    shot.advanceTime(way);
    EXPECT_THAT(effects().back()->positionFloat(), isNear({9, 14}));
    EXPECT_EQ(played("sound_explosion_small"), 1);
    pass(0.05);
    EXPECT_THAT(shots, IsEmpty());

    act("{'actionType':'missileSpawn', 'fromObjectId':10, 'toObjectId':99, 'coords':{'x':1300, 'y':1700}, "
        "'speed':100}");
    ASSERT_EQ(shots.size(), 1u) << "a fixed point needs no target";
    const Point aim = location().converter().globalToPixel({13, 17}) - bomber.positionPixel();
    // Pixel y grows downwards, so it is negated to get the angle and negated again when the offset
    // is worked out. Each part of the offset is then rounded separately.
    const double reach = bomber.cardInfo().projectileRadius, angle = std::atan2(-aim.y, aim.x);
    EXPECT_THAT(shots[0]->positionPixel() - bomber.positionPixel(),
                isNear({std::round(reach * std::cos(angle)), std::round(-reach * std::sin(angle))}, 1e-6))
        << "it starts a whole number of units from the shooter";

    // The shot before this one has 5 cells to fly at one cell a second, so it is still in the air
    // and the second explosion belongs to this one.
    act("{'actionType':'missileSpawn', 'fromObjectId':10, 'coords':{'x':900, 'y':300}, 'speed':0}");
    pass(0.05);
    EXPECT_EQ(played("sound_explosion_small"), 2) << "a shot without speed arrives at once";
}

TEST_F(BattleActors, ASpellFliesAtWholeCellsASecondAndAlwaysArrives) {
    begin();
    const int marks = layers().bottom().numChildren();
    castSpell(card::FIRE_BALL, 850);
    EXPECT_EQ(layers().bottom().numChildren(), marks + 1) << "the user sees where it will land";
    pass(1);
    // Speed 850 is cut to 8 whole cells a second, so one second takes the spell from the king's
    // row 29 to 21. That is half of the 16 cells to row 13, hence half of the arc's 380 in the
    // next check.
    EXPECT_THAT(missiles().at(0)->positionFloat(), isNear({9, 21}));
    EXPECT_NEAR(missiles()[0]->z(), 380 / 2, 1e-6);
    pass(1.5);
    EXPECT_THAT(missiles(), IsEmpty());
    EXPECT_EQ(played("sound_explosion_big"), 1);

    // A speed below one cell a second keeps its fraction: 0.5 moves this spell from row 29 to 28
    // in the 2 s below, instead of leaving it still. The spell after it has speed 0 and lands at
    // once, which accounts for the second big explosion.
    castSpell(card::FIRE_BALL, 50);
    castSpell(card::FIRE_BALL, 0);
    {
        const tests::ExpectedError silentFlight("[SoundController][play] invalid sound id: , ");
        castSpell(card::LIGHTNING, 500, ENEMY_KING);
        EXPECT_EQ(silentFlight.count(), 1) << "its empty flight sound is tried, and logged";
    }
    EXPECT_EQ(played("sound_zap"), 2) << "the spell's own sound, from its casting and from its launch";
    pass(2);
    ASSERT_EQ(missiles().size(), 1u);
    EXPECT_THAT(missiles()[0]->positionFloat(), isNear({9, 28}));
    EXPECT_EQ(played("sound_explosion_big"), 2);
    EXPECT_EQ(played("sound_thunder"), 1);
}

TEST_F(BattleActors, ASpellsArrivalShakesMarksAndSoundsAsItsRowSays) {
    begin();
    pass(3);
    const auto& shaker = get<LocationShakeManager>();
    const std::string hit = player->get<game::CardSoundCSVMap>().getById(card::FIRE_BALL)->hit;
    struct Case {
        const char *shake, *explosion;
        int caster;
        bool marked;
    };
    // The flag marked stands for the whole outcome: landing mark, shake, explosion and hit sound
    // are all expected or all absent. The word "null" in the explosion column means none.
    for (const Case& spell : {Case{"true", "explosion_2", OWN_KING, true}, Case{"false", "null", ENEMY_KING, false}}) {
        SCOPED_TRACE(spell.explosion);
        player->get<game::SpellCSVMap>().parse(
            formatString("id;name;showRadius;atTarget;shake;explosion;disposeDelay;ballistics\n"
                         "int;String;Boolean;Boolean;Boolean;String;int;int\n"
                         "52;spell_fire_ball;true;false;{0};{1};5000;380",
                         spell.shake, spell.explosion));
        const int sounded = played(hit);
        const std::size_t shown = effects().size();
        // Speed 10000 is 100 cells a second, so the user's spell needs 0.16 s for its 16 cells.
        // The first two waits of 0.05 s find it in flight and the third, of 0.15 s, finds it
        // landed. The row's disposeDelay of 5000 keeps it there long enough to be checked.
        castSpell(card::FIRE_BALL, 10000, spell.caster);
        LocationMissile& missile = *missiles().at(0);
        pass(0.05);
        EXPECT_EQ(bool(missile.getComponent<MissileEffectRadiusComponent>()), spell.marked) << "in flight";
        const Point target = location().converter().globalToPixel(missile.targetCoords());
        const stage::DisplayObject* disc = discAround(layers().bottom(), target);
        EXPECT_EQ(bool(disc), spell.marked);
        const Point flying = missile.positionPixel();
        pass(0.05);
        if (spell.marked) ASSERT_NE(missile.positionPixel(), flying);
        EXPECT_EQ(discAround(layers().bottom(), target), disc) << "the mark stays where the spell comes down";
        pass(0.15);
        ASSERT_EQ(missiles().size(), 1u) << "it waits where it came down";
        EXPECT_FALSE(missile.getComponent<MissileEffectRadiusComponent>()) << "on arrival";
        EXPECT_EQ(shaker.remainingTime() > 0, spell.marked);
        EXPECT_EQ(effects().size(), shown + spell.marked);
        EXPECT_EQ(played(hit), sounded + spell.marked) << "the hit is heard only with an explosion";
        // Disposing of the missile directly must also take it off the manager's list. The next
        // case depends on that, because it reads its own missile at index 0.
        missile.dispose();
        EXPECT_THAT(missiles(), IsEmpty()) << "whoever disposes of it";
        // Lets the shake run out, since the second case expects none.
        pass(3);
    }
}

TEST_F(BattleActors, ABulletWithAHitSoundAndNoExplosionIsOnlyHeard) {
    begin();
    // The row names a hit sound but no explosion, so the sound must not depend on an explosion
    // being shown, as a spell's does.
    player->get<game::BulletCSVMap>().parse("name;ballistics;explosion;soundHit\nString;int;String;String\n"
                                            "bomber_bomb;90;null;sound_thud");
    spawn(10, card::BOMBER, userId(), {900, 2000});
    spawn(11, card::SWORDSMAN, ENEMY, {900, 1400});
    // Effects still running when the count is taken could end during the flight and hide a new
    // one, so they are given time to finish.
    pass(3);
    const std::size_t shown = effects().size();
    act("{'actionType':'missileSpawn', 'fromObjectId':10, 'toObjectId':11, 'speed':5000}");
    pass(0.5);
    EXPECT_THAT(get<FightShotManager>().collection(), IsEmpty());
    EXPECT_EQ(played("sound_thud"), 1);
    EXPECT_EQ(effects().size(), shown);
}

TEST_F(BattleActors, AShakeWandersByLittleStepsAndComesBackToWhereItStarted) {
    begin();
    auto& shaker = get<LocationShakeManager>();
    const stage::Container& board = layers().container();
    const Point rest = board.position();
    shaker.shake();
    Point last = rest;
    for (int frame = 0; frame < 12; ++frame) {
        pass(0.05);
        const Point step = board.position() - last;
        // Compares with the last position and not with the rest position: the limit of 2 applies
        // to each step on each axis, while the board may drift further in total.
        EXPECT_LE(std::max(std::abs(step.x), std::abs(step.y)), 2) << frame;
        last = board.position();
    }
    EXPECT_NE(last, rest);

    // Shakes again while the first shake is still moving the board. The place to return to must
    // remain the one from before the first shake, not the shifted place where the second began.
    shaker.shake(1);
    pass(0.9);
    EXPECT_GT(shaker.remainingTime(), 0) << "the longer of the two times holds";
    pass(0.2);
    EXPECT_EQ(board.position(), rest);
    pass(0.2);
    EXPECT_LT(shaker.remainingTime(), -0.2) << "an idle shake keeps counting";
    EXPECT_EQ(board.position(), rest);
}

TEST_F(BattleActors, WhatIsNearerIsDrawnInFront) {
    begin();
    // Spawned out of order on purpose: children earlier in the list are drawn first, so the order
    // has to come from sorting by y, which puts larger values in front.
    for (const double y : {2400, 800, 1600})
        spawn(int(y), card::SWORDSMAN, ENEMY, {900, y});
    pass(0.05);
    const auto& drawn = layers().objects().children();
    EXPECT_TRUE(
        std::is_sorted(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); }));
}

}
}
