/*
 * Manages the ghosts that stand on the board while cards are being placed, and the markers that
 * count down a deployment. build makes a ghost under a pixel, move shifts it, spawn announces it,
 * and the cancel methods take it away and free its grid cells. Calls name a ghost by its card,
 * since several can exist at once. Deploy markers need no such calls: each leaves its collection
 * on its own COMPLETE event.
 */
#include "game/locations/managers/LocationBuildManager.h"

#include "game/locations/Location.h"
#include "game/locations/components/TitleComponent.h"
#include "game/locations/fights/deck/LocationDeckManager.h"
#include "game/locations/managers/LocationDragManager.h"
#include "game/locations/managers/LocationGeodataManager.h"
#include "game/locations/managers/LocationSelectManager.h"
#include "game/locations/support/LocationConverter.h"
#include "game/records/CardRecord.h"

namespace game::locations {

void LocationBuildManager::describe(Describe<LocationBuildManager>& type) {
    type.base<LocationManager>()
        .inject("cardRecordMap", &LocationBuildManager::cardRecordMap_)
        .inject("geodata", &LocationBuildManager::geodata_)
        .inject("factory", &LocationBuildManager::factory_)
        .inject("dragManager", &LocationBuildManager::dragManager_)
        .inject("selection", &LocationBuildManager::selection_)
        .inject("deckManager", &LocationBuildManager::deckManager_);
}

LocationGhost* LocationBuildManager::build(int cardId, int, Point pixel) {
    if (!cardRecordMap_->getById(cardId)) return nullptr;
    // The played card may put a different one on the board. The ghost takes its look from that one
    // but also carries the played id, by which newestOf finds it; cancelBy goes by the spawned id
    // instead.
    const Ref<CardRecord> card = cardRecordMap_->getById(deckManager_->getSpawnCardByCard(cardId));
    if (!card) return nullptr;
    int level = deckManager_->getCardLevel(cardId);
    if (card->id != cardId) level = CardType::getMirrorCardLevel(card->cardType, level);

    dragManager_->stopDrag();
    selection_->unselect();
    if (collection().empty()) tempId_ = DEFAULT_ID;
    LocationGhost& ghost = tempBuilding_.keep(factory_->instantiate<LocationGhost>());
    // Ids count down from DEFAULT_ID and restart only when no ghost is left, so two ghosts that
    // exist together never share one.
    ghost.setContent(tempId_--, card->id, level, cardId);
    // Where snap finds no place, the unsnapped position under the pixel is used, so a new ghost
    // has a position in either case.
    ghost.setPositionFloat(snap(*card, pixel).value_or(location().converter().globalToPosition(pixel, false)));
    move(cardId, pixel);
    ghost.addComponent<TitleComponent>();
    dispatchEventAs<LocationBuildingEvent>(LocationBuildingEvent::BUILD, false, ghost);
    return &ghost;
}

std::optional<Point> LocationBuildManager::snap(const CardRecord& card, Point pixel) const {
    const Point position = location().converter().globalToPosition(pixel, false);
    // A spell only has to lie within the bounds, while other cards ask the grid for a place of
    // their size.
    if (card.actorType == ActorType::SPELL) return geodata_->findInBounds(position, card.size, true);
    return geodata_->find(position, card.size);
}

LocationGhost* LocationBuildManager::newestOf(int cardId) const {
    // Goes from the back, so of two ghosts for the same card the later one is moved, spawned or
    // cancelled.
    for (auto ghost = collection().rbegin(); ghost != collection().rend(); ++ghost)
        if ((*ghost)->targetCard() == cardId) return ghost->get();
    return nullptr;
}

void LocationBuildManager::move(int cardId, Point pixel) {
    LocationGhost* ghost = newestOf(cardId);
    // Without a ghost or a fitting place nothing changes, and the ghost keeps its last position.
    if (const auto position = ghost ? snap(ghost->cardInfo(), pixel) : std::nullopt) ghost->setPositionFloat(*position);
}

void LocationBuildManager::spawn(int cardId) {
    LocationGhost* ghost = newestOf(cardId);
    if (!ghost) return;
    ghost->removeComponents(classOf<TitleComponent>());
    // The ghost stays in the collection after this, until one of the cancel methods removes it.
    dispatchEventAs<LocationBuildingEvent>(LocationBuildingEvent::BUILD_SPAWN, false, ghost);
}

void LocationBuildManager::cancelLastBy(int cardId) {
    if (LocationGhost* ghost = newestOf(cardId)) remove(ghost);
    restartIdsWhenEmpty();
}

void LocationBuildManager::cancelBy(int spawnCardId) {
    const auto& ghosts = collection();
    // Searches from the front, so the oldest ghost of that card goes first, the reverse of
    // cancelLastBy.
    const auto found = std::find_if(ghosts.begin(), ghosts.end(),
                                    [&](const Ref<LocationGhost>& ghost) { return ghost->cardId() == spawnCardId; });
    if (found != ghosts.end()) remove(*found);
    restartIdsWhenEmpty();
}

// Taken by value, because callers may pass the collection's own element, and the ghost has to
// outlive its removal from there. The event and vacate come before dispose, while the ghost is
// still whole.
void LocationBuildManager::remove(Ref<LocationGhost> ghost) {
    dispatchEventAs<LocationBuildingEvent>(LocationBuildingEvent::BUILD_CANCEL, false, ghost);
    vacate(*ghost);
    ghost->dispose();
    tempBuilding_.remove(*ghost);
}

void LocationBuildManager::vacate(const LocationGhost& ghost) {
    const Point corner = ghost.position();
    // Cells are cleared only while they still hold this ghost, so a building that has taken them
    // over stays mapped. unmap wants the centre, not the corner: size 3 at corner (4, 10) gives
    // (5.5, 11.5).
    if (geodata_->equals(corner, ghost.size(), ghost))
        geodata_->unmap(corner + Point{0.5, 0.5} * ghost.size(), ghost.size(), ghost.size());
}

void LocationBuildManager::restartIdsWhenEmpty() {
    if (collection().empty()) tempId_ = DEFAULT_ID;
}

void LocationBuildManager::cancel() {
    for (const Ref<LocationGhost>& ghost : collection())
        vacate(*ghost);
    tempBuilding_.disposeAll();
    // This BUILD carries no ghost, so listeners must be ready for an empty one. No BUILD_CANCEL
    // goes out for the single ghosts.
    dispatchEventAs<LocationBuildingEvent>(LocationBuildingEvent::BUILD);
    tempId_ = DEFAULT_ID;
}

void LocationDeployManager::describe(Describe<LocationDeployManager>& type) {
    type.base<LocationManager>().inject("factory", &LocationDeployManager::factory_);
}

void LocationDeployManager::deploy(Point coords, int ownerId, int remainingTime, int totalTime) {
    const ILocationConverter& converter = location().converter();
    const Ref<LocationDeploy> marker = factory_->instantiate<LocationDeploy>();
    marker->addEventListener(Event::COMPLETE, {this, &LocationDeployManager::onComplete});
    marker->setDeploy(remainingTime, totalTime, ownerId);
    marker->setPositionFloat(converter.convertMirrorPosition(converter.fromServerPoint(coords)));
    collection_.keep(marker);
}

void LocationDeployManager::onComplete(const Event& event) {
    // Holds the marker while the collection lets go of it, so that it can still be disposed below.
    const Ref<LocationDeploy> marker = &cast<LocationDeploy>(*event.target());
    collection_.remove(*marker);
    marker->dispose();
}

}
