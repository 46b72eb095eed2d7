/*
 * Plays scripted fights to check the tools that work on the board: dragging, selecting, the search
 * for a free cell, touches and the debug overlays. The first test goes in through touch events on
 * the layers; the drag, selection and search tests call the managers directly and then compare the
 * grid, the building's position and its components, which have to agree after a drop. Positions
 * are in cells and spawn coordinates in hundredths of a cell, so {950, 2050} is the centre {9.5,
 * 20.5}, and a cannon takes three by three cells around it.
 */
#include "game/battle/ScriptedFight.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/layers/Substrate.h"
#include "game/locations/managers/LocationDebugManager.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/managers/LocationSelectManager.h"
#include "game/locations/managers/LocationTouchManager.h"
#include "game/records/CardRecord.h"
#include "stage/display/Container.h"
#include "stage/display/Stage.h"
#include "stage/input/Touch.h"
#include "stage/text/TextLabel.h"
#include "support/StageTest.h"

namespace tests {
namespace {

using Phase = LocationTouchPhaseEnum;

class BoardTools : public ScriptedFight {
protected:
    // The record goes back to its pool as soon as the dispatch returns, so listeners have to read
    // it during the event. The phase is kept as a pointer, which is why callers pass the shared
    // constants.
    void touch(const Phase& phase, Point cell, int id = 0) const {
        LocationTouchEvent event(LocationTouchEvent::TOUCH);
        const Ref<LocationTouch> record = LocationTouch::create();
        const Point pixel = location().converter().globalToPixel(cell);
        record->id = id;
        record->phase = &phase;
        record->x = pixel.x;
        record->y = pixel.y;
        event.touches = {record};
        layers().dispatchEvent(event);
        record->dispose();
    }
    void stroke(Point from, Point to) const {
        touch(Phase::BEGAN, from);
        if (from != to) touch(Phase::MOVED, to);
        touch(Phase::ENDED, to);
    }
};

TEST_F(BoardTools, ASelectedBuildingIsDraggedToFreeCellsOnly) {
    begin();
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    layers().building = {cannon};
    const ILocationManagers& managers = location().managers();
    const auto& drags = get<LocationDragManager>();

    stroke({8.2, 19.2}, {8.2, 19.2});
    EXPECT_TRUE(managers.selection().isSelected(cannon));
    // The drag moves by whole cells: from {9, 20} to {13.1, 21.2} is four columns and one row,
    // which takes the centre from {9.5, 20.5} to {13.5, 21.5}. The grid is asked by the corner of
    // the square, {12, 20}, one and a half cells less each way.
    stroke({9, 20}, {13.1, 21.2});
    EXPECT_THAT(cannon.positionFloat(), isNear({13.5, 21.5}));
    EXPECT_TRUE(managers.geodata().available({9.5, 20.5}, 3));
    EXPECT_TRUE(managers.geodata().equals({12, 20}, 3, cannon));
    EXPECT_FALSE(managers.selection().target());

    stroke({13, 21}, {13, 21});
    // Letting go over taken cells ends the touch but not the drag, so the building hangs there
    // with its substrate hidden until the tap elsewhere sends it back to its last valid place.
    stroke({13, 21}, {13, 25});
    EXPECT_TRUE(drags.isDragNow()) << "it stays in the air over the tower";
    EXPECT_FALSE(cannon.getComponent<SubstrateComponent>()->view().visible());
    stroke({1, 18}, {1, 18});
    EXPECT_THAT(cannon.positionFloat(), isNear({13.5, 21.5}));
    const stage::Container& substrate = cannon.getComponent<SubstrateComponent>()->view();
    EXPECT_TRUE(substrate.visible()) << "shown again where the building came down";
    EXPECT_EQ(substrate.position(), cannon.positionPixel());
}

TEST_F(BoardTools, ABuildingDrawsItsFootprintOnlyAsWideAsTheBoard) {
    begin();
    // The size is changed in the shared record before the spawn, because the building takes its
    // footprint from there. 18 * 18 is one child for each cell of a square as wide as the board.
    get<game::CardRecordMap>().getById(card::CANNON)->size = 100'000;
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    EXPECT_EQ(cannon.getComponent<SubstrateComponent>()->view().numChildren(), 18 * 18);
}

TEST_F(BoardTools, ASelectionTellsItsBuildingAndBattleOnlyWhileItIsDispatched) {
    begin();
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    auto& other = cast<LocationBuilding>(spawn(11, card::CANNON, userId(), {550, 2050}));
    auto& selection = get<LocationSelectManager>();
    bool inBattle = false;
    const LocationBuilding* selected = nullptr;
    // The pointer is read after the dispatch, when the pooled object still exists but must have
    // let go of its location. The building is copied out inside the listener, while the event
    // still knows it.
    const LocationSelectEvent* seen = nullptr;
    selection.addEventListener(LocationSelectEvent::SELECT, {this, [&](LocationSelectEvent& event) {
                                                                 inBattle = event.location == &location();
                                                                 selected = event.building();
                                                                 seen = &event;
                                                             }});
    selection.select(cannon, {&other});
    EXPECT_TRUE(selection.isSelected(other)) << "selected along with it";
    EXPECT_TRUE(inBattle);
    EXPECT_EQ(selected, &cannon);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->location) << "the pooled event keeps nothing";
}

TEST_F(BoardTools, ADragTellsWhereItBeganAndPutsTheGridRightBeforeItSaysSo) {
    begin();
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    auto& other = cast<LocationBuilding>(spawn(11, card::CANNON, userId(), {450, 2050}));
    auto& drags = get<LocationDragManager>();
    const ILocationGeodataManager& grid = location().managers().geodata();
    struct Heard {
        std::string key;
        Point start, previous, current;
        bool gridHeld, squareShown;
    };
    std::vector<Heard> heard;
    for (const auto key : {BuildingDragEvent::START_DRAG, BuildingDragEvent::DRAG, BuildingDragEvent::STOP_DRAG})
        drags.addEventListener(key, {this, [&, key](const BuildingDragEvent& event) {
                                         heard.push_back({std::string(key), event.startDragPosition,
                                                          event.previousDragPosition, event.currentDragPosition,
                                                          grid.equals({12, 19}, 3, cannon),
                                                          cannon.getComponent<GeodataComponent>() != nullptr});
                                     }});

    const LocationDragManager::Buildings both{&cannon, &other};
    // Points are rounded to whole cells, here to {9, 20}, where the cannon already is, so this
    // call only starts the drag. The next goes to {13, 20}, since 19.6 rounds up, and the third
    // rounds to that same cell and tells nothing. Hence two events from three calls.
    drags.drag(both, {0, 0}, {9.2, 20.4});
    drags.drag(both, {0, 0}, {13.4, 19.6});
    drags.drag(both, {0, 0}, {13.3, 20.4}) /* the same place */;
    EXPECT_TRUE(grid.available({9.5, 20.5}, 3)) << "the lifted cannon leaves its cells to the cards";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].key, BuildingDragEvent::DRAG);
    EXPECT_EQ(heard[1].previous, heard[1].start);
    EXPECT_THAT(heard[1].current, isNear({13, 20}));
    EXPECT_THAT(other.positionFloat(), isNear({8.5, 20.5})) << "all move by the same cells";
    // A good drop runs in a fixed order: the grid takes the cannon at {12, 19}, STOP_DRAG is told,
    // and then the GeodataComponent comes off. Listeners can rely on the grid but still find the
    // component.
    drags.stopDrag();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_TRUE(heard[2].gridHeld && heard[2].squareShown) << "the grid first, then the word, then the squares go";
    EXPECT_FALSE(cannon.getComponent<GeodataComponent>());

    // Where the second would now overlap a third, both go back.
    spawn(12, card::CANNON, userId(), {450, 2050});
    // A new drag can move in its first call: the cannon goes from 13.5 back to 9.5, so the second
    // goes by the same four columns from 8.5 to 4.5, onto the third. One taken place is enough to
    // refuse the drop for the whole group.
    drags.drag(both, {0, 0}, {9.2, 20.2});
    EXPECT_THAT(other.positionFloat(), isNear({4.5, 20.5}));
    drags.stopDrag();
    EXPECT_THAT(cannon.positionFloat(), isNear({13.5, 20.5}));
    EXPECT_THAT(other.positionFloat(), isNear({8.5, 20.5}));
    EXPECT_TRUE(grid.equals({7, 19}, 3, other));
    drags.stopDrag();
    EXPECT_EQ(heard.size(), 6u) << "a second stop has nothing to stop";
}

TEST_F(BoardTools, ABuildingThatFallsWhileDraggedLeavesTheDragToTheOthers) {
    begin();
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    auto& other = cast<LocationBuilding>(spawn(11, card::CANNON, userId(), {450, 2050}));
    auto& drags = get<LocationDragManager>();
    const ILocationGeodataManager& grid = location().managers().geodata();
    // Starts as true, so that a REMOVE that is not told fails the check too.
    bool substrateLeft = true;
    get<LocationBuildingManager>().addEventListener(
        BuildingEvent::REMOVE, {this, [&](const BuildingEvent& event) {
                                    substrateLeft = event.building()->getComponent<SubstrateComponent>() != nullptr;
                                }});

    drags.drag({&cannon, &other}, {0, 0}, {13.4, 20.4});
    // The death comes in mid-drag, at {8.5, 20.5}. The drag has to let go of the fallen building
    // at once, as the same object is soon handed out as another building and would otherwise be
    // moved along with the cannon.
    setHp(11, 0);
    EXPECT_FALSE(substrateLeft) << "its substrate goes as it leaves the registry";
    EXPECT_TRUE(drags.isDrag(cannon) && !drags.isDrag(other));
    auto& reborn = cast<LocationBuilding>(spawn(12, card::CANNON, userId(), {450, 2050}));
    ASSERT_EQ(&reborn, &other) << "the pool hands the fallen building out again";
    EXPECT_TRUE(reborn.getComponent<SubstrateComponent>()->view().visible());

    drags.drag({&cannon}, {0, 0}, {13.4, 21.4});
    drags.stopDrag();
    EXPECT_TRUE(grid.equals({12, 20}, 3, cannon));
    EXPECT_THAT(reborn.positionFloat(), isNear({4.5, 20.5})) << "the new building is nobody's drag";
    EXPECT_TRUE(grid.equals({3, 19}, 3, reborn));
    EXPECT_TRUE(grid.available({8.5, 20.5}, 3)) << "where the fallen one was dragged to";
}

TEST_F(BoardTools, ASearchFromBuildingsStartsAtTheLastOrOneStepOnAlongTheirRow) {
    begin();
    const LocationCard& first = spawn(10, card::CANNON, userId(), {950, 2050});
    const LocationCard& next = spawn(11, card::CANNON, userId(), {1250, 2050});
    const ILocationGeodataManager& grid = location().managers().geodata();
    const auto from = [&](ILocationGeodataManager::Targets targets) { return grid.find({4.6, 22.6}, 1, &targets); };
    // The cannons stand three columns apart, at 9.5 and 12.5. From first to next the step is +3
    // and leads to 15.5; in the other order it is -3 and leads to 6.5. The order of the list thus
    // decides the direction.
    EXPECT_EQ(from({&first, &next}), (Point{15.5, 20.5})) << "one step further along the row";
    EXPECT_EQ(from({&next, &first}), (Point{6.5, 20.5}));
    // A single target gives no step, so the search goes outwards from {12.5, 20.5}. The cannon
    // itself fills rows 19 to 21, which makes row 18 the first free one above it.
    EXPECT_EQ(from({&next}), (Point{12.5, 18.5})) << "the nearest free cell to its own";
    EXPECT_EQ(from({}), (Point{4.5, 22.5})) << "no targets: from the point";
}

TEST_F(BoardTools, SelectsOneBuildingAtATimeWithAPulsingMarker) {
    begin();
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    auto& other = cast<LocationBuilding>(spawn(11, card::CANNON, userId(), {450, 2050}));
    ILocationSelectManager& selection = location().managers().selection();
    std::vector<std::string> heard;
    for (const auto key : {LocationSelectEvent::SELECT, LocationSelectEvent::UNSELECT})
        get<LocationSelectManager>().addEventListener(key, {this, [&heard, key] { heard.emplace_back(key); }});

    // Of these four calls two are heard: at first there is nothing to unselect, and selecting the
    // same building again is no change. Moving on to another tells only the new SELECT, though the
    // first building loses its marker and its animation.
    selection.unselect();
    selection.select(cannon);
    selection.select(cannon);
    selection.select(other);
    EXPECT_THAT(heard, ElementsAre(LocationSelectEvent::SELECT, LocationSelectEvent::SELECT));
    EXPECT_FALSE(cannon.getComponent<SelectComponent>() || cannon.getComponent<SelectAnimation>());

    const SelectComponent& marker = *other.getComponent<SelectComponent>();
    std::vector<std::string> names;
    for (const auto& square : marker.squares().children())
        names.push_back(square->name());
    EXPECT_THAT(names, ElementsAre("right", "top", "left", "bottom"));
    const SelectAnimation& pulse = *other.getComponent<SelectAnimation>();
    EXPECT_EQ(pulse.grey(), 0xFFFFFFu);
    pass(0.5);
    EXPECT_NEAR(pulse.phase(), 1, 0.11);
    // Each channel swings between 100 and 255 with the cosine of the phase, which grows by about 2
    // a second. At phase 0 it is 255, the white above; at phase 1 it is 100 + 155 * 0.54, about
    // 184.
    const double channel = 100 + 155 * std::abs(std::cos(pulse.phase()));
    EXPECT_NEAR(double(pulse.grey() & 0xFF), channel, 1);

    selection.unselect();
    EXPECT_THAT(heard,
                ElementsAre(LocationSelectEvent::SELECT, LocationSelectEvent::SELECT, LocationSelectEvent::UNSELECT));
    EXPECT_FALSE(other.getComponent<SelectAnimation>());
    EXPECT_FALSE(marker.squares().parent());
}

TEST_F(BoardTools, TheOccupancyOverlayPaintsTheTakenCellsBlueAsTheyWereWhenItWasDrawn) {
    begin();
    // The banners have to be gone before the pictures are compared. No frame runs between the two
    // screenshots either, so that the overlay alone makes the difference.
    pass(7) /* the opening banners */;
    auto& debug = get<LocationDebugManager>();
    const ILocationGeodataManager& grid = location().managers().geodata();
    const auto onScreen = [this](Point cell) {
        return layers().container().localToGlobal(location().converter().globalToPixel(cell));
    };
    const Point taken = onScreen({8.5, 16.5}), free = onScreen({8.5, 18.5});
    ASSERT_TRUE(!grid.available({8.5, 16.5}, 1) && grid.available({8.5, 18.5}, 1));
    const stage::Bitmap before = player->engine().screenshot();
    debug.toggleMapGeodata();
    const stage::Bitmap after = player->engine().screenshot();
    // Blends channel by channel and rounds each on its own, so that nothing carries over into the
    // next. 0x64C832 under 0x0000FF at 0.8 gives 20, 40 and 0.2 * 50 + 0.8 * 255 = 214, so
    // 0x1428D6.
    const auto mixed = [](std::uint32_t under, std::uint32_t over, double alpha) {
        std::uint32_t result = 0;
        for (const int shift : {0, 8, 16})
            result |= std::uint32_t(std::lround((under >> shift & 0xFF) * (1 - alpha) + (over >> shift & 0xFF) * alpha))
                      << shift;
        return result;
    };
    const auto at = [](const stage::Bitmap& picture, Point point) {
        return colorAt(picture, int(point.x), int(point.y));
    };
    EXPECT_THAT(at(after, taken), IsColor(mixed(at(before, taken), 0x0000FF, 0.8)));
    EXPECT_EQ(at(after, free), at(before, free));

    stage::DisplayObject& overlay = *layers().bottom().children().back();
    const Point cannonCell = location().converter().globalToPixel({9.5, 20.5});
    spawn(10, card::CANNON, userId(), {950, 2050});
    EXPECT_FALSE(overlay.hitTest(cannonCell)) << "a picture of the grid as it was";
    debug.toggleMapGeodata();
    EXPECT_FALSE(overlay.parent());
    // The grid is read when the switch goes on, so it takes off and on again to bring the new
    // cannon into the picture.
    debug.toggleMapGeodata();
    EXPECT_TRUE(layers().bottom().children().back()->hitTest(cannonCell));
}

TEST_F(BoardTools, ATouchOfTheScreenIsReadInTheUnitsOfTheBoard) {
    begin();
    const stage::Container& board = layers().container();
    const ILocationConverter& converter = location().converter();
    const Point from = converter.globalToPixel({4.5, 10.5}), to = converter.globalToPixel({6.5, 12.5});
    const Point pressed = board.localToGlobal(from), moved = board.localToGlobal(to);
    const Ref<LocationTouch> read = LocationTouch::create();
    stage::Stage& stage = player->engine().stage();
    stage.addEventListener(stage::TouchEvent::TOUCH,
                           {this, [&](const stage::TouchEvent& event) {
                                // Only the move is copied, so that the lift that follows cannot
                                // overwrite the record before it is checked.
                                if (const stage::Touch* touch = event.getTouch(stage, stage::TouchPhase::Moved))
                                    read->copyFrom(*touch, board);
                            }});
    player->press(pressed.x, pressed.y, 1);
    player->moveTo(moved.x, moved.y, 1);
    player->lift(moved.x, moved.y, 1);
    EXPECT_EQ(read->phase, &Phase::MOVED);
    EXPECT_EQ(read->id, 1);
    EXPECT_THAT((Point{read->globalX, read->globalY}), isNear(moved));
    EXPECT_THAT((Point{read->x, read->y}), isNear(to, 1e-6));
    EXPECT_THAT((Point{read->previousX, read->previousY}), isNear(from, 1e-6));
    EXPECT_THAT((Point{read->moveX, read->moveY}), isNear(to - from, 1e-6));
    read->dispose();
}

TEST(LocationTouch, TouchesAndWhatTheyHitComeFromTheirPoolsAndGoBackEmpty) {
    const Ref<LocationTouch> touch = LocationTouch::create();
    touch->id = 3;
    touch->x = 1.5;
    touch->phase = &LocationTouchPhaseEnum::MOVED;
    EXPECT_EQ(touch->toString(), "[LocationTouch:{id:3, globalX:NaN, globalY:NaN, x:1.5, y:NaN, phase:moved, "
                                 "moveX:NaN, moveY:NaN}]");
    touch->dispose();
    // The second dispose must do nothing: given back twice, the object would sit in the pool twice
    // and both creates below would return it. What the first create returns is not disposed, so
    // the second cannot meet it again.
    touch->dispose();
    EXPECT_EQ(touch->id, 0);
    EXPECT_FALSE(touch->phase);
    EXPECT_TRUE(std::isnan(touch->x));
    EXPECT_EQ(LocationTouch::create(), touch) << "the last given back comes first";
    EXPECT_EQ(LocationTouch::create() == touch, false);

    const Ref<LocationTouchResult> result = LocationTouchResult::create(nullptr, {1, 2}, {3, 4}, {5, 6});
    result->touchId = 3;
    result->dispose();
    result->dispose();
    EXPECT_EQ(result->touchId, -1);
    EXPECT_EQ(result->globalPixel, Point());
    EXPECT_EQ(LocationTouchResult::create(nullptr, {}, {}, {}), result) << "a pool of its own, given it back once";
    EXPECT_EQ(LocationTouchResult::create(nullptr, {}, {}, {}) == result, false);

    for (const auto& [phase, text] :
         std::vector<std::pair<stage::TouchPhase, std::string>>{{stage::TouchPhase::Began, "began"},
                                                                {stage::TouchPhase::Ended, "ended"},
                                                                {stage::TouchPhase::Hover, "hover"},
                                                                {stage::TouchPhase::Moved, "moved"},
                                                                {stage::TouchPhase::Stationary, "stationary"}})
        EXPECT_EQ(LocationTouchPhaseEnum::of(phase).value().toString(), text);
    EXPECT_EQ(common::system::Enum::getEnum<LocationTouchPhaseEnum>("hover"), &LocationTouchPhaseEnum::HOVER);
}

TEST_F(BoardTools, TheConsolesOverlaysComeAndGo) {
    begin();
    spawn(10, card::SWORDSMAN, ENEMY, {900, 900});
    act("{'actionType':'actorMove', 'objectId':10, 'angle':90, 'coords':{'x':900, 'y':910}}");
    auto& debug = get<LocationDebugManager>();
    // This call has to leave the switch off, because the table expects the next toggle to add its
    // marks and the one after to take them away.
    debug.toggleGeodata();

    struct Switch {
        void (LocationDebugManager::*toggle)();
        std::string_view layer;
        int marks;
    };
    // The numbers follow who is marked: one shape for the whole map, six for the towers, three a
    // side, and seven where the swordsman counts as well. Each switch is thrown twice and must
    // leave its layer as it found it.
    for (const auto& [toggle, name, marks] : {Switch{&LocationDebugManager::toggleMapGeodata, "bottom", 1},
                                              {&LocationDebugManager::toggleGeodata, "bottom", 6},
                                              {&LocationDebugManager::toggleRadius, "air", 7},
                                              {&LocationDebugManager::toggleObjectId, "ui", 7}}) {
        const stage::Container& layer = layers().getLayer(name);
        const int before = layer.numChildren();
        (debug.*toggle)();
        EXPECT_EQ(layer.numChildren(), before + marks) << name;
        (debug.*toggle)();
        EXPECT_EQ(layer.numChildren(), before) << name;
    }

    // With the switch on, each actor shows its collision radius around it, and a unit that comes later from the start.
    debug.toggleRadius();
    const LocationCard& swordsman = *actor(10);
    const stage::DisplayObject* disc = discAround(layers().air(), swordsman.positionPixel());
    ASSERT_TRUE(disc);
    const double radius = swordsman.cardInfo().collisionRadius / 100.0;
    // A circle in cells is an ellipse in pixels, as a column is 970 / 18, about 53.9, wide and a
    // row 43.75 high. A radius of half a cell would give 53.9 by 43.75.
    EXPECT_NEAR(disc->bounds().width, 2 * radius * 970 / 18, 0.5);
    EXPECT_NEAR(disc->bounds().height, 2 * radius * 43.75, 0.5);
    const int discs = layers().air().numChildren();
    spawn(11, card::SWORDSMAN, ENEMY, {500, 900});
    EXPECT_EQ(layers().air().numChildren(), discs + 1);
    debug.toggleRadius();
    // `discs` was counted with seven on show; the second swordsman made it eight, and all of them
    // go, so the layer ends at discs + 1 - 8.
    EXPECT_EQ(layers().air().numChildren(), discs - 7);

    // Each actor's id stands over it, also when its label comes back from the pool.
    debug.toggleObjectId();
    const auto idOf10 = [this]() -> const stage::DisplayObject* {
        for (const auto& child : layers().ui().children())
            if (const auto* label = as<stage::TextLabel>(child.get()); label && label->text() == "10") return label;
        return nullptr;
    };
    ASSERT_TRUE(idOf10());
    EXPECT_EQ(idOf10()->position(), actor(10)->positionPixel());
    debug.toggleObjectId();
    EXPECT_FALSE(idOf10());

    const int marks = layers().ui().numChildren();
    debug.toggleHealth();
    EXPECT_EQ(layers().ui().numChildren(), marks) << "the health switch changes nothing to see";

    debug.drawPath(10);
    const stage::DisplayObject& dots = *layers().bottom().children().back();
    EXPECT_THAT(dots.bounds().center(), isNear(actor(10)->positionPixel(), 1));
    const int drawn = layers().bottom().numChildren();
    debug.drawPath(10);
    EXPECT_EQ(layers().bottom().numChildren(), drawn) << "a unit's path is drawn again in its one shape";
    EXPECT_THAT(dots.bounds().center(), isNear(actor(10)->positionPixel(), 1));
    // An unknown id still empties the shape, so that the path of unit 10 does not stay on the
    // board as if it were the answer.
    debug.drawPath(99);
    EXPECT_TRUE(dots.bounds().isEmpty());
    EXPECT_TRUE(logged("unit not found"));
}

}
}
