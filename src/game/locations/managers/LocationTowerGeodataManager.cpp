/*
 * Blocks the board cells in front of enemy towers and draws the blocked area as a red polygon.
 * Buildings being added or removed switch the zone of their tower, which maps or unmaps its cells
 * in the geodata and redraws the shape. The shape stays transparent until a card is triggered on
 * the battle screen, and then fades in or out by the kind of card. The three tower flags decide
 * the outline.
 */
#include "game/locations/managers/LocationTowerGeodataManager.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/records/CardRecord.h"
#include "stage/animation/Tween.h"
#include "stage/display/Container.h"
#include "stage/display/Shape.h"

namespace game::locations {

namespace {

constexpr std::uint32_t RED = 0xFF0000;
constexpr double FILL_ALPHA = 0.3, LINE_ALPHA = 0.8, LINE_WIDTH = 5;

/// The forbidden area in cells. Each half reaches over the river while its tower stands.
std::vector<Point> outlineOf(bool left, bool right) {
    const double leftEdge = left ? 17 : 11, rightEdge = right ? 17 : 11;
    std::vector<Point> outline{{0, 1}, {0, leftEdge}};
    // The halves need a step at the middle when their edges differ. With the left tower alone, the
    // outline runs (0, 17), (9, 17), (9, 11), (18, 11); with both or neither, one straight edge
    // joins the sides.
    if (left != right) outline.insert(outline.end(), {{9, leftEdge}, {9, rightEdge}});
    outline.insert(outline.end(), {{18, rightEdge}, {18, 1}, {12, 1}, {12, 0}, {6, 0}, {6, 1}});
    return outline;
}

}

void LocationTowerGeodataManager::describe(Describe<LocationTowerGeodataManager>& type) {
    type.base<LocationManager>()
        .inject("buildings", &LocationTowerGeodataManager::buildings_)
        .inject("geodata", &LocationTowerGeodataManager::geodata_)
        .inject("deckManager", &LocationTowerGeodataManager::deckManager_)
        .inject("layers", &LocationTowerGeodataManager::layers_)
        .inject("bounds", &LocationTowerGeodataManager::bounds_)
        .inject("screen", &LocationTowerGeodataManager::screen_)
        .inject("zones", &LocationTowerGeodataManager::zones_)
        .inject("cardRecordMap", &LocationTowerGeodataManager::cardRecordMap_);
}

void LocationTowerGeodataManager::initialize() {
    king_ = left_ = right_ = false;
    tween_ = make<Tween>();
    shape_ = make<stage::Shape>();
    // Drawn from the start but invisible, because onTriggered() changes nothing but the opacity.
    shape_->setAlpha(0);
    show(shape_, layers_->bottom());
    listen(*buildings_, BuildingEvent::ADD, {this, &LocationTowerGeodataManager::onBuilding});
    listen(*buildings_, BuildingEvent::REMOVE, {this, &LocationTowerGeodataManager::onBuilding});
    listen(screen_->target(), Event::TRIGGERED, {this, &LocationTowerGeodataManager::onTriggered});
}

void LocationTowerGeodataManager::deinitialize() {
    tween_->stop();
}

void LocationTowerGeodataManager::onBuilding(const BuildingEvent& event) {
    const LocationBuilding& building = *event.building();
    // The user's own buildings never restrict where the user may place cards.
    if (building.isUserOwner()) return;
    const int type = building.cardInfo().vantorTowerType;
    // One handler serves both events, so the type tells whether the zone is closed or opened. Side
    // towers are told apart by the half of the board they stand in: with a width of 18, x = 3 is
    // left and x = 14 is right.
    const bool stands = event.type() == BuildingEvent::ADD;
    if (type == VantorTowerType::KING)
        setZone(MapTowerCsvMap::KING, king_ = stands);
    else if (type == VantorTowerType::TOWER && building.position().x < bounds_->width / 2.0)
        setZone(MapTowerCsvMap::LEFT, left_ = stands);
    else if (type == VantorTowerType::TOWER)
        setZone(MapTowerCsvMap::RIGHT, right_ = stands);
}

void LocationTowerGeodataManager::setZone(int zone, bool blocked) {
    // Cells are mapped one by one under a shared placeholder id, so a zone can have any shape and
    // unblocking undoes exactly the cells that blocking took.
    bounds_->forEachCell([&](int x, int y) {
        if (zones_->getBy(x, y) != zone) return;
        if (blocked)
            geodata_->map(centreOfCell(x, y), 1, 1, Location::TEMP_LOCATION_OBJECT);
        else
            geodata_->unmap(centreOfCell(x, y), 1, 1);
    });
    // The caller stores the flag while passing the argument, so the drawing already sees the new
    // state.
    draw();
}

void LocationTowerGeodataManager::draw() {
    shape_->clear();
    // Without the king tower the shape stays empty, even if a side tower's flag is still set.
    if (!king_) return;
    std::vector<Point> outline = outlineOf(left_, right_);
    for (Point& corner : outline)
        corner = location().converter().globalToPixel(corner);
    shape_->fillPolygon(outline, RED, FILL_ALPHA);
    shape_->outlinePolygon(outline, LINE_WIDTH, RED, LINE_ALPHA);
}

void LocationTowerGeodataManager::onTriggered(const Event& event) {
    const DeckQueue* hand = deckManager_->getDeck(location().bottomPlayerId());
    // The event carries a position in the hand, which is looked up as a card id and then as a
    // record. If the hand or the record is missing, the card is null and the area fades out.
    const Ref<CardRecord> card = hand ? cardRecordMap_->getById(hand->getId(event.data().toInt())) : nullptr;
    // Spells may be cast anywhere as far as this area goes, so they hide it as well.
    const bool restricted = card && card->actorType != ActorType::SPELL;
    // One tween serves both directions, so a new choice replaces a fade that is still running.
    tween_->reset(*shape_, ANIMATION_TIME).fadeTo(restricted ? 1 : 0).start(juggler());
}

}
