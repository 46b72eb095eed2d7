/*
 * Keeps one place in three forms, exact cells, whole cell and canvas pixels, and tells listeners
 * when it changes. Each setter refreshes all three and raises the invalidated flag, which
 * updateDisplay turns into a single MOVE event. The factory wires an object before its initialize
 * runs, and dispose undoes that, so that the same object can be handed out again with its
 * animation.
 */
#include "game/locations/mediators/LocationObject.h"

#include "game/locations/animations/Animation.h"
#include "game/locations/animations/AnimationProvider.h"
#include "game/locations/components/LocationObjectComponent.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/support/LocationConverter.h"

namespace game::locations {

namespace {

double orZero(double value) {
    return std::isnan(value) ? 0 : value;
}

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

}

void LocationObject::describe(Describe<LocationObject>& type) {
    type.base<Entity>();
}

Ref<Animation> LocationObject::makeAnimation(AnimationFactory& factory) {
    return make<Animation>(*this, factory);
}

void LocationObject::setPositionFloat(Point position) {
    // An unchanged position announces nothing, so a new object that is put at {0, 0} sends no
    // MOVE.
    if (position == positionFloat_) return;
    positionFloat_ = position;
    position_ = truncated(position);
    pixel_ = converter_->globalToPixel(position);
    announceMove();
}

void LocationObject::setPosition(Point cell) {
    cell = truncated(cell);
    // Compares whole cells only: an object at {3.7, 5.2} that is sent to cell {3, 5} stays where
    // it is, between cells.
    if (cell == position_) return;
    positionFloat_ = position_ = cell;
    pixel_ = converter_->globalToPixel(cell);
    invalidate();
}

void LocationObject::setPositionPixel(Point pixel) {
    // NaN is unequal even to itself, so without this every such call would pass for a move and
    // spoil the cell positions too.
    pixel = {orZero(pixel.x), orZero(pixel.y)};
    if (pixel == pixel_) return;
    pixel_ = pixel;
    positionFloat_ = converter_->globalToPosition(pixel, false);
    position_ = converter_->globalToPosition(pixel);
    invalidate();
}

void LocationObject::setZ(double z) {
    if (orZero(z) == z_) return;
    z_ = orZero(z);
    announceMove();
}

void LocationObject::announceMove() {
    invalidate();
    updateDisplay();
}

bool LocationObject::updateDisplay() {
    // The flag drops before the event goes out, so a listener that calls setPosition raises it
    // afresh for the next update. Two setPosition calls and then one update give one MOVE, and a
    // second update returns false.
    if (!std::exchange(invalidated_, false)) return false;
    dispatchEventAs<LocationObjectEvent>(LocationObjectEvent::MOVE, false, this);
    return true;
}

bool LocationObject::hitTest(Point localPosition) const {
    // Both edges count: a size of 3 takes in 0 to 3 on each axis.
    return localPosition.x >= 0 && localPosition.y >= 0 && localPosition.x <= size_ && localPosition.y <= size_;
}

Ref<Component> LocationObject::addComponent(const Value& component) {
    const Ref<Component> added = Entity::addComponent(component);
    // A scene object was already wired by the factory, so it is only linked. Other components are
    // injected here, after Entity has taken them in, because that also starts them up.
    if (const Ref<LocationObject> object = added.as<LocationObject>())
        linked_.push_back(object);
    else
        componentData_->inject(*this, *added);
    return added;
}

bool LocationObject::removeComponent(Component& component) {
    std::erase_if(linked_, [&](const Ref<LocationObject>& object) { return object.get() == &component; });
    return Entity::removeComponent(component);
}

void LocationObject::dispose() {
    // ending_ stops a call that comes back in while the animation or the components are being
    // disposed of.
    if (disposed() || ending_) return;
    const Ref<LocationObject> keepAlive = this;
    ending_ = true;
    if (animation_) guarded([this] { animation_->dispose(); });
    Entity::dispose();
    // Comes before the fields are cleared, so an override can still read the id, the position and
    // the converter.
    deinitialize();

    converter_.reset();
    linked_.clear();
    positionFloat_ = position_ = pixel_ = {};
    z_ = 0;
    id_ = size_ = 0;
    invalidated_ = ending_ = false;
}

void LocationComponentDataProvider::inject(LocationObject&, Component& component) const {
    // Injection goes first, so that startUp can use what was injected.
    injector_->inject(component);
    if (auto* part = as<LocationObjectComponent>(&component)) part->startUp();
}

void LocationObjectFactory::describe(Describe<LocationObjectFactory>& type) {
    type.base<>();
}

LocationObjectFactory::LocationObjectFactory(IInjector& injector, LocationComponentDataProvider& componentData,
                                             ILocationConverter& converter, LocationLayerProvider& layers,
                                             AnimationFactory& animations)
    : injector_(injector), componentData_(componentData), converter_(converter), layers_(layers),
      animations_(animations) {}

Ref<LocationObject> LocationObjectFactory::instantiate(const Class& type) {
    const Ref<LocationObject> object = &cast<LocationObject>(*Component::instantiate(type));
    injector_->inject(*object);
    // dispose leaves animation_ in place, so a reused object keeps its own and only has the
    // factory set again.
    if (!object->animation_) object->animation_ = object->makeAnimation(*animations_);
    object->animation_->setFactory(*animations_);
    object->componentData_ = componentData_;
    object->converter_ = converter_;
    object->layerProvider_ = layers_;
    // Has to be last: an initialize may add components, as LocationDeploy does, and addComponent
    // needs componentData_.
    object->initialize();
    return object;
}

}
