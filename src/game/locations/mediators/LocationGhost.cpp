/*
 * Builds the preview of a card and keeps its parts together. setContent stores both cards, then
 * picks by actor type: a spell shows only a radius, while the others get one figure or a child
 * ghost for each point of the deploy template. Moving the parent fires MOVE, and placeChildren
 * puts each child at its offset from there.
 */
#include "game/locations/mediators/LocationGhost.h"

#include "game/locations/Location.h"
#include "game/locations/animations/Animation.h"
#include "game/locations/components/Overlays.h"
#include "game/locations/support/LocationConverter.h"
#include "game/records/CardRecord.h"

namespace game::locations {

namespace {

constexpr double GHOST_ALPHA = 0.5;
constexpr std::string_view IDLE_LOOKING_UP = "i8";

}

void LocationGhost::describe(Describe<LocationGhost>& type) {
    type.base<LocationCard>().inject("factory", &LocationGhost::factory_);
}

void LocationGhost::setContent(int objectId, int cardId, int level, int targetCard) {
    setId(objectId);
    targetCard_ = targetCard == -1 ? cardId : targetCard;
    targetRecord_ = cardRecordMap().getById(targetCard_);
    setOwner(location().userId());
    setCard(cardId, level);
    addEventListener(LocationObjectEvent::MOVE, {this, &LocationGhost::placeChildren});

    if (actorType() == ActorType::SPELL) {
        addComponent<EffectRadiusComponent>();
        return;
    }
    cardInfo().deployTemplate.empty() ? showFigure() : showFigures();
    if (actorType() == ActorType::BUILDING) {
        addComponent<AttackRadiusComponent>();
        addComponent<GeodataComponent>();
    }
}

void LocationGhost::showFigures() {
    for (const Point offset : cardInfo().deployTemplate) {
        const Ref<LocationGhost> child = factory_->instantiate<LocationGhost>();
        addComponent(child);
        // An offset is a length, so a mirrored board only flips its signs: {100, -50} from the
        // server is {1, -0.5} in cells, and {-1, 0.5} when mirrored. convertMirrorPosition would
        // subtract it from the board's extent instead.
        const Point cells = converter().invertByOwner(converter().fromServerPoint(offset));
        child->setDeployOffset(cells.x, cells.y);
        child->setOwner(ownerId());
        child->setCard(cardId(), level());
        child->showFigure();
    }
    showCollisionRadius(0);
}

void LocationGhost::showFigure() {
    animation().setup(SetupAnimation::getSourceName(true, cardInfo().source));
    animation().setAlpha(GHOST_ALPHA);
    animation().setState(IDLE_LOOKING_UP, true);
    animation().pause();
}

void LocationGhost::dispose() {
    if (disposed()) return;
    // Loops over a copy, so that the walk stays valid if a child's end changes the list.
    for (const Ref<LocationObject>& child : std::vector(linkedLocationObjects()))
        child->dispose();
    removeEventListener(LocationObjectEvent::MOVE, {this, &LocationGhost::placeChildren});
    deployOffset_ = {};
    targetCard_ = -1;
    targetRecord_.reset();
    LocationCard::dispose();
}

void LocationGhost::placeChildren() {
    // The cast holds because showFigures adds only ghosts. With the parent at {9, 10}, an offset
    // of {-1, 0.5} puts the child at {8, 10.5}.
    for (const Ref<LocationObject>& child : linkedLocationObjects())
        child->setPositionFloat(positionFloat() + cast<LocationGhost>(*child).deployOffset_);
}

}
