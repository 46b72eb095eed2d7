#include "game/battle/ScriptedFight.h"
#include "game/locations/layers/Substrate.h"
#include "game/locations/managers/LocationDebugManager.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/managers/LocationSelectManager.h"
#include "game/locations/managers/LocationTouchManager.h"

namespace tests {
namespace {

using stage::TouchPhase;

class BoardTools : public ScriptedFight {
protected:
    void touch(TouchPhase phase, Point cell) const {
        LocationTouchEvent event(LocationTouchEvent::TOUCH);
        event.touches = {{0, phase, location().converter().globalToPixel(cell)}};
        layers().dispatchEvent(event);
    }
    void stroke(Point from, Point to) const {
        touch(TouchPhase::Began, from);
        if (from != to) touch(TouchPhase::Moved, to);
        touch(TouchPhase::Ended, to);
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
    stroke({9, 20}, {13.1, 21.2});
    EXPECT_THAT(cannon.positionFloat(), isNear({13.5, 21.5}));
    EXPECT_TRUE(managers.geodata().available({9.5, 20.5}, 3));
    EXPECT_TRUE(managers.geodata().equals({12, 20}, 3, cannon));
    EXPECT_FALSE(managers.selection().target());

    stroke({13, 21}, {13, 21});
    stroke({13, 21}, {13, 25});
    EXPECT_TRUE(drags.isDragNow()) << "it stays in the air over the tower";
    EXPECT_FALSE(cannon.getComponent<SubstrateComponent>()->view().visible());
    stroke({1, 18}, {1, 18});
    EXPECT_THAT(cannon.positionFloat(), isNear({13.5, 21.5}));

    stroke({13, 21}, {13, 21});
    stroke({13, 21}, {13, 18.1});
    stroke({13, 18}, {13, 18});
    touch(TouchPhase::Began, {13, 18});
    touch(TouchPhase::Moved, {9, 19});
    pass(0.1);
    setHp(10, 0);
    EXPECT_FALSE(drags.isDragNow() || managers.selection().target()) << "it fell in mid-drag";
    EXPECT_TRUE(managers.geodata().available({9.5, 19.5}, 3));
}

TEST_F(BoardTools, ASelectionTellsItsCollectionAndBattleOnlyWhileItIsDispatched) {
    begin();
    auto& cannon = cast<LocationBuilding>(spawn(10, card::CANNON, userId(), {950, 2050}));
    auto& other = cast<LocationBuilding>(spawn(11, card::CANNON, userId(), {550, 2050}));
    auto& selection = get<LocationSelectManager>();
    std::size_t collected = 0;
    bool inBattle = false;
    const LocationSelectEvent* seen = nullptr;
    selection.addEventListener(LocationSelectEvent::SELECT, {this, [&](LocationSelectEvent& event) {
                                                                 collected = event.collection.size();
                                                                 inBattle = event.location == &location();
                                                                 seen = &event;
                                                             }});
    selection.select(cannon, {&other});
    EXPECT_EQ(collected, 1u);
    EXPECT_TRUE(inBattle);
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->collection.empty() && !seen->location) << "the pooled event keeps nothing";
}

TEST_F(BoardTools, TheConsolesOverlaysComeAndGo) {
    begin();
    spawn(10, card::SWORDSMAN, ENEMY, {900, 900});
    act("{'actionType':'actorMove', 'objectId':10, 'coords':{'x':900, 'y':910}}");
    auto& debug = get<LocationDebugManager>();
    debug.toggleGeodata();

    struct Switch {
        void (LocationDebugManager::*toggle)();
        std::string_view layer;
        int marks;
    };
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

    debug.drawPath(10);
    const stage::DisplayObject& dots = *layers().bottom().children().back();
    EXPECT_THAT(dots.bounds().center(), isNear(actor(10)->positionPixel(), 1));
    debug.drawPath(99);
    EXPECT_TRUE(dots.bounds().isEmpty());
    EXPECT_TRUE(logged("unit not found"));
}

}
}
