/*
 * Drives battles through one client's model, from loading to disposal, and checks what each end
 * leaves for the next battle. A test loads a fight with load or begin, feeds it server messages
 * with send, act or queue, moves time on with frame or pass, and reads the managers through get.
 * When the model ends a battle, its Location goes back to the shared LocationFactory and is handed
 * out again for the next one. That is why tests take hold of a Location, a board or a clock before
 * the end and compare addresses afterwards: a value left over from one battle would show up in the
 * next.
 */
#include "game/battle/ScriptedFight.h"
#include "game/csv/CSVMaps.h"
#include "game/locations/fights/LocationLoader.h"
#include "game/locations/fights/TowerManagers.h"
#include "game/locations/managers/LocationDebugManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/mediators/LocationGhost.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/modules/net/ServerConnection.h"
#include "game/net/payloads/ClanPayloads.h"
#include "game/view/screens/battle/NotificationMediator.h"
#include "stage/display/Container.h"
#include "support/TestLog.h"

#include <stdexcept>

namespace tests {
namespace {

class BattleLifecycle : public ScriptedFight {
protected:
    // The battle goes when the client notices that its server has stopped, so frames are played
    // until the model has unloaded. ASSERT_TRUE returns only from the function it stands in, so
    // this helper has to return void, and a test that calls it carries on with its own next line.
    void loseConnection() {
        stopServer();
        ASSERT_TRUE(player->playUntil([&] { return !model().loaded(); }));
        EXPECT_EQ(screen(), "main");
    }
};

TEST_F(BattleLifecycle, SeatsTheUserAtTheBottom) {
    // The pulse of the start-up is over first, so that this one starts from the high rate.
    for (int tick = 0; tick < 6; ++tick)
        frame(0.101);
    ASSERT_EQ(player->frameRate(), 60);
    load({.side = 1});
    EXPECT_EQ(screen(), "battle");
    EXPECT_EQ(played("music_battle"), 1);
    // One reading follows each of the six ticks, so the string shows the whole pulse: the rate
    // drops to 5 twice, with a 60 after each drop, and then stays at 60.
    std::string rates;
    for (int tick = 0; tick < 6; ++tick) {
        frame(0.101);
        rates += toText(player->frameRate()) + " ";
    }
    EXPECT_EQ(rates, "5 60 5 60 60 60 ") << "a battle that has loaded pulses the frame rate";
    EXPECT_EQ(location().bottomPlayerId(), userId());
    EXPECT_THAT(actor(OWN_KING)->positionFloat(), isNear({9, 29}));
    EXPECT_EQ(get<LocationUsersManager>().currentPlayer()->name(), "Own");

    // Watching the same side puts the other player at the bottom. The king's row is mirrored with
    // it: 29 becomes 32 - 29 = 3, while column 9 is the middle and stays.
    begin({.side = 1, .watching = true});
    EXPECT_EQ(location().bottomPlayerId(), ENEMY);
    EXPECT_THAT(actor(OWN_KING)->positionFloat(), isNear({9, 3}));
    EXPECT_FALSE(get<LocationUsersManager>().currentPlayer());
}

TEST_F(BattleLifecycle, LoadsTheMapsBlockedCellsAndTheLastWordOnEachPlayer) {
    // The list of players is replaced by two entries built from the first player. They differ in
    // name, elixir, rating, level, side and clan, so each check further down can tell which entry
    // was kept. The board has an empty list of actors, which has to load as a battle without
    // actors.
    Value info = fightInfo({.elixir = 3, .watching = true});
    info.set("fightLocationInfo", Value::map({{"actors", Value::array()}}));
    Value again = info["players"][0];
    again.set("name", "Again").set("elixir", 6).set("rating", 1200).set("level", 9).set("side", 1);
    again.set("clanInfo", Value::map({{"id", 3}, {"name", "Gulls"}, {"icon", ""}}));
    info.set("players", Value::array({info["players"][0], again}));
    send("fightInfo", info);
    ASSERT_TRUE(model().loaded());

    const auto& map = player->get<game::MapCsvMap>();
    const LocationGeodataManager& grid = get<LocationGeodataManager>();
    // Each cell is checked against the map table from two directions: the grid holds the temporary
    // object at the cell's corner if the table lists the cell, and its centre is available if it
    // does not. The count guards against a table without blocked cells, with which the loop would
    // prove much less.
    int blocked = 0;
    LocationBounds().forEachCell([&](int x, int y) {
        const bool listed = map.getBy(x, y) > 0;
        blocked += listed;
        EXPECT_EQ(grid.equals({double(x), double(y)}, 1, Location::TEMP_LOCATION_OBJECT), listed) << x << "," << y;
        EXPECT_EQ(grid.available({x + 0.5, y + 0.5}, 1), !listed) << x << "," << y;
    });
    EXPECT_GT(blocked, 0);
    EXPECT_THAT(get<LocationActorManager>().actors(), IsEmpty());

    const LocationUsersManager& users = get<LocationUsersManager>();
    EXPECT_FALSE(users.currentPlayer()) << "the user only watches";
    const FightUser& second = *users.getUser(ENEMY + 1);
    EXPECT_EQ(second.name(), "Again") << "listed twice, the second counts";
    EXPECT_EQ(second.id(), ENEMY + 1);
    EXPECT_EQ(second.rating(), 1200);
    EXPECT_EQ(second.level(), 9);
    ASSERT_TRUE(second.clan());
    EXPECT_EQ(second.clan()->name, "Gulls");
    EXPECT_EQ(second.deck().size(), 8u);
    EXPECT_EQ(location().getSide(ENEMY + 1), 1);
    // The replaced list no longer names this player, so no user may be made for it.
    EXPECT_FALSE(users.getUser(ENEMY));
    EXPECT_EQ(get<LocationFightElixirManager>().getElixir(ENEMY + 1), 6);
}

TEST_F(BattleLifecycle, KeepsItsThirtyThreeManagersInOrderForTheNextBattle) {
    begin();
    const auto& container = cast<LocationManagers>(location().managers());
    // Kept to be compared with the next battle's list. Both the order and the objects themselves
    // matter there.
    const common::composite::Components first = container.getComponents();
    ASSERT_EQ(first.size(), 33u);
    EXPECT_EQ(container.getComponent(classOf<LocationManager>()), first.front().get());
    EXPECT_FALSE(container.getComponent(classOf<LocationGhost>()));
    EXPECT_EQ(container.componentsProvider().getProvider(classOf<LocationGeodataManager>())->componentApi,
              &classOf<ILocationGeodataManager>());
    EXPECT_FALSE(container.componentsProvider().getProvider(classOf<LocationGhost>()));

    // A list of its own shows what the provider does without a battle. Places count from zero, so
    // the second class added is at 1, and dispose has to empty both the list and the lookup by
    // class.
    ComponentProvider list;
    list.add(classOf<LocationGeodataManager>(), &classOf<ILocationGeodataManager>());
    list.add(classOf<LocationStarsManager>());
    EXPECT_EQ(list.map().at(&classOf<LocationStarsManager>()), 1u) << "each class's place in the list";
    list.dispose();
    EXPECT_THAT(list.components(), IsEmpty());
    EXPECT_FALSE(list.getProvider(classOf<LocationGeodataManager>()));

    // The listener sits on the entity that the managers share and notes the class of each event's
    // target, which gives the order of removal. It has to be added before dispose, since that is
    // when the events come.
    std::vector<const Class*> disposed;
    location().managers().getComponent<LocationManager>()->entity()->addEventListener(
        common::events::Event::REMOVED,
        {this, [&](const common::events::Event& event) { disposed.push_back(&Class::of(*event.target())); }});
    model().dispose();
    ASSERT_EQ(disposed.size(), 33u);
    EXPECT_EQ(disposed.front(), &classOf<LocationStarsManager>());
    EXPECT_EQ(disposed.back(), &classOf<LocationBuildingManager>());

    begin();
    const common::composite::Components second = cast<LocationManagers>(location().managers()).getComponents();
    // The form of std::equal with both ends also fails if the two lists differ in length.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin(), second.end()))
        << "the same objects, from their pools";
    EXPECT_EQ(&get<LocationStarsManager>().location(), &location());
}

TEST_F(BattleLifecycle, RefusesAFightThatItCannotShow) {
    // Both messages come while no battle is loaded, and neither may bring one about or stop the
    // later loads from being judged on their own.
    queue(3, "{'actionType':'giveElixir'}");
    send("finishBattle", Value::map());
    load({.type = FightType::CLAN});
    Value noBoard = fightInfo({});
    noBoard.erase("fightLocationInfo");
    send("fightInfo", noBoard);
    EXPECT_FALSE(model().loaded());
    EXPECT_EQ(screen(), "main");
    EXPECT_TRUE(logged("no screen shows its type") && logged("it has no board"));

    const ExpectedError error("");
    Value damaged = fightInfo({});
    // The null actor makes loading fail when it has already begun, unlike the two refusals above.
    // What was built up to then has to be taken down again, and the main screen has to stay.
    damaged.set("fightLocationInfo", Value::map({{"actors", Value::array({nullptr})}}));
    guarded([&] { send("fightInfo", damaged); });
    EXPECT_FALSE(model().loaded()) << "no half of a battle stays";
    EXPECT_EQ(screen(), "main");

    // An arena level as high as 99 must still give the background exactly one child.
    begin({.arenaLevel = 99});
    EXPECT_EQ(layers().background().numChildren(), 1);
}

TEST_F(BattleLifecycle, LeavesNothingToTheNextBattle) {
    begin();
    // These are taken while the battle is loaded, so that the same board can be looked at after
    // its end and the same addresses looked for in the next battle.
    Location& holder = location();
    LocationLayerProvider& board = layers();
    const LocationFightManager* firstClock = &clock();
    // From here on the battle is filled with things that could outlive it: actors, a missile and a
    // spell in flight, a fallen tower, the debug grid, a dropped card, a card still being dragged,
    // a finish message and a changed speed.
    spawn(10, card::GIANT_CRAB, userId(), {900, 2000});
    spawn(11, card::FREEZE, ENEMY, {900, 2000});
    act("{'actionType':'actorMove', 'objectId':10, 'angle':90, 'coords':{'x':900, 'y':1990}},"
        "{'actionType':'missileSpawn', 'fromObjectId':4, 'toObjectId':10, 'speed':100},"
        "{'actionType':'spellSpawn', 'fromObjectId':1, 'cardId':52, 'coords':{'x':900, 'y':900}, 'speed':100}");
    setHp(ENEMY_LEFT, 0);
    setHp(10, 50);
    get<LocationDebugManager>().toggleMapGeodata();
    drop(0, onCell({5, 20}));
    drag(1, onCell({9, 20}));
    pass(0.1);
    send("finishBattle", Value::map({{"step", 500}}));
    holder.nextSpeed();

    // The listeners are on the model, which outlives its battles, so they hear the end of this
    // battle and that of the one loaded after it.
    std::vector<std::string> heard;
    for (const std::string_view key : {"removed", "complete"})
        model().addEventListener(key, {this, [&, key] { heard.push_back(std::string(key)); }});
    model().dispose();
    // The second call finds nothing to end and must say nothing. If it did, the list checked
    // further down would hold more than two pairs of words.
    model().dispose();
    for (const std::string_view layer : {"shadow", "bottom", "objects", "air", "ui"})
        EXPECT_EQ(board.getLayer(layer).numChildren(), 0) << layer;
    EXPECT_ERROR(board.getLayer("sky"), ArgumentError, "a battle has no layer called sky");
    EXPECT_EQ(board.container().position(), Point());
    // Lifts the pointer of the drag begun with slot 1, whose battle has already gone.
    player->lift(0, 0);

    // This battle is paused and then replaced without a dispose of its own. The load inside begin
    // has to end it, which gives the second pair of "removed" and "complete", and the pause must
    // not reach its successor.
    load({});
    location().pause();
    begin({.elixir = 5, .arenaLevel = 2});
    EXPECT_THAT(heard, ElementsAre("removed", "complete", "removed", "complete"));
    EXPECT_EQ(&location(), &holder);
    EXPECT_EQ(&clock(), firstClock);
    EXPECT_EQ(holder.timeScale(), 1);
    EXPECT_EQ(clock().chestId(), -1);
    EXPECT_EQ(board.background().numChildren(), 1);
    // A battle begins with six actors, so neither of the two spawned above has come along.
    EXPECT_EQ(get<LocationActorManager>().actors().size(), 6u);
    drop(0, onCell({5, 20}));
    // The battle starts with 5 and the drop takes 3, so 2 are left. A card or a cost carried over
    // from the earlier battle would change this.
    EXPECT_EQ(elixir(), 2);
}

TEST_F(BattleLifecycle, PausesAndChangesSpeedSayingSoOnlyOnAChange) {
    begin();
    Location& holder = location();
    const stage::animation::Juggler& battleClock = get<stage::animation::Juggler>();
    std::vector<std::string> heard;
    for (const std::string_view key : {LocationEvent::PAUSE, LocationEvent::RESUME, LocationEvent::TIME_SCALE_CHANGED})
        holder.addEventListener(key, {this, [&, key] { heard.push_back(std::string(key)); }});
    // Measures how far the battle's own clock moves when the location is given some seconds, which
    // shows the time scale and the pause at work.
    const auto forwarded = [&](double seconds) {
        const double before = battleClock.elapsedTime();
        holder.forwardTime(seconds);
        return battleClock.elapsedTime() - before;
    };

    // Resuming a battle that runs and setting the speed it already has change nothing, so neither
    // may be announced.
    holder.resume();
    holder.setTimeScale(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(forwarded(0), 0);
    EXPECT_EQ(forwarded(-1), 0);
    // The speeds go round in the order 1, 2, 4, 0.5 and back to 1. This first call gives 2, so one
    // second moves the clock by two, and the loop below goes through the rest.
    holder.nextSpeed();
    EXPECT_DOUBLE_EQ(forwarded(1), 2);
    holder.pause();
    // The second pause is no change either, which is why the list at the end holds a single pause.
    holder.pause();
    EXPECT_EQ(forwarded(1), 0);
    holder.resume();
    for (const double speed : {4.0, 0.5, 1.0}) {
        holder.nextSpeed();
        EXPECT_EQ(holder.timeScale(), speed);
    }
    EXPECT_THAT(heard, ElementsAre("locationEvent.timeScaleChanged", "locationEvent.pause", "locationEvent.resume",
                                   "locationEvent.timeScaleChanged", "locationEvent.timeScaleChanged",
                                   "locationEvent.timeScaleChanged"));
    EXPECT_EQ(holder.getEnemy(userId()), ENEMY);
    EXPECT_EQ(holder.getEnemy(ENEMY), userId());
    // An id that takes no part in the fight has no enemy and no player.
    EXPECT_EQ(holder.getEnemy(ENEMY + 1), Location::NOBODY);
    EXPECT_FALSE(holder.getPlayer(ENEMY + 1));
}

TEST_F(BattleLifecycle, GoesBackToTheSharedPoolAsTheLastStepOfItsEnd) {
    begin();
    // The Ref keeps the object alive through its end, and the listener and the later checks read
    // it there.
    Ref<Location> holder = &location();
    LocationFactory& pool = LocationFactory::shared();
    const std::size_t idle = pool.size();
    std::size_t idleWhileEnding = 0;
    bool disposedWhileEnding = false;
    // Reads the pool from inside the end. The location must already count as disposed but must not
    // be in the pool yet, or a listener that began a battle now could be given this half-ended
    // object.
    holder->addEventListener(LocationEvent::DISPOSE, {this, [&] {
                                                          idleWhileEnding = pool.size();
                                                          disposedWhileEnding = holder->disposed();
                                                      }});
    model().dispose();
    EXPECT_EQ(idleWhileEnding, idle);
    EXPECT_TRUE(disposedWhileEnding) << "from the start of its end";
    EXPECT_EQ(pool.size(), idle + 1);
    EXPECT_TRUE(holder->disposed());
    // Listeners must go with the battle, or they would hear the end of the next one that uses the
    // same object.
    EXPECT_FALSE(holder->hasEventListener(LocationEvent::DISPOSE));

    begin({.side = 1});
    EXPECT_EQ(&location(), holder.get()) << "the last one returned";
    EXPECT_FALSE(holder->disposed());
    // Side 1 needs mirrored coordinates, so the reused object has taken its setting from the new
    // fight.
    EXPECT_TRUE(holder->needMirrorCoords());
    EXPECT_EQ(pool.size(), idle);

    std::vector<std::string> order;
    for (const std::string_view key : {"removed", "complete"})
        model().addEventListener(key, {this, [&, key] { order.push_back(std::string(key)); }});
    player->get<game::managers::ScreenManager>().addEventListener("screenEvent.change",
                                                                  {this, [&] { order.push_back("screen"); }});
    // Loading over a running battle ends that one first. The screen changes between the two words
    // of its end, so a listener to "complete" already finds the new screen.
    load({.type = FightType::REPLAY});
    EXPECT_THAT(order, ElementsAre("removed", "screen", "complete"));
}

/// A listener that fails must not leave a battle half ended: one that disposed could never be ended again.
TEST_F(BattleLifecycle, EndsWholeWhenListenersToItsEndThrow) {
    begin();
    Ref<Location> holder = &location();
    LocationFactory& pool = LocationFactory::shared();
    const std::size_t idle = pool.size();
    const auto fail = [] { throw std::runtime_error("a listener to the end failed"); };
    // One listener fails on the model and one on the location, so the end is interrupted at two
    // separate points and has to go on after both.
    model().addEventListener("removed", {this, fail});
    holder->addEventListener(LocationEvent::DISPOSE, {this, fail});
    const ExpectedError error("a listener to the end failed");

    model().dispose();
    EXPECT_EQ(error.count(), 2) << "the battle's own word and the model's";
    EXPECT_FALSE(model().loaded());
    // The location has to be reset and returned as if nothing had failed; the next begin then gets
    // the same object with the usual six actors.
    EXPECT_EQ(holder->id(), 0);
    EXPECT_FALSE(holder->initialized());
    EXPECT_FALSE(holder->hasEventListener(LocationEvent::DISPOSE));
    EXPECT_EQ(pool.size(), idle + 1);

    begin();
    EXPECT_EQ(&location(), holder.get());
    EXPECT_EQ(get<LocationActorManager>().actors().size(), 6u);
}

/// The pool is the process's; another client in the process must not find this one's battles there.
TEST_F(BattleLifecycle, AnotherClientInTheProcessNeverTakesThisOnesBattle) {
    begin();
    Location& holder = location();
    model().dispose();
    LocationFactory& pool = LocationFactory::shared();
    // The pool may hold other idle locations, so the sizes are compared with this count and not
    // with fixed numbers.
    const std::size_t idle = pool.size();
    game::IContext& other = logIn().context();
    const Ref<Location> made = pool.fromPool(other);
    EXPECT_NE(made.get(), &holder);
    // The other client's location was newly made, so the idle one stays where it was and the count
    // does not move.
    EXPECT_EQ(pool.size(), idle);
    pool.toPool(*made);
    // Takes out what the other client gave back, and nothing of this client's.
    pool.forget(other);
    EXPECT_EQ(pool.size(), idle);

    const Ref<Location> taken = pool.fromPool(player->context());
    const Ref<Location> spare = pool.fromPool(player->context());
    EXPECT_EQ(taken.get(), &holder);
    EXPECT_NE(spare.get(), &holder) << "none was idle, so one is made";
    // The order matters: the spare goes back first and the original last, so the next battle has
    // to get the original.
    pool.toPool(*spare);
    pool.toPool(*taken);
    begin();
    EXPECT_EQ(&location(), &holder) << "of two idle ones, the one given back last";
}

TEST_F(BattleLifecycle, SurvivesADisconnectDuringADrag) {
    begin();
    // Worked out while the battle is there, because the pointer goes on from this place after the
    // disconnect.
    const Point target = onCell({5, 20});
    drag(0, target);
    ASSERT_EQ(ghosts().size(), 1u);
    loseConnection();
    // The pointer, the key and the time that passes all come after the battle has gone. Nothing is
    // compared here; the input just has to be taken without a failure.
    player->moveTo(target.x + 30, target.y);
    player->lift(target.x + 30, target.y);
    player->pressKey('1', {}, '1');
    pass(1);
}

TEST_F(BattleLifecycle, OpensNoResultsAfterADisconnectDuringTheLastBanner) {
    begin();
    send("finishBattle", Value::map({{"step", 1}}));
    // Half a second is enough for the banner to be up but not for the results to open, so the
    // connection is lost between the two.
    pass(0.5);
    const stage::Container& banner = get<IBaseBattleScreenMediator>().notifications()->matchOverNotification();
    ASSERT_TRUE(banner.visible());
    loseConnection();
    EXPECT_FALSE(banner.visible());
    // Waits long enough for a step still pending from the banner to open the results, if the
    // disconnect had not cancelled it.
    pass(4);
    EXPECT_FALSE(showsResults());
}

}
}
