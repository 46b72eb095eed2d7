#include "game/locations/managers/LocationSelectManager.h"

#include "game/locations/Location.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/support/LocationConverter.h"
#include "game/utils/Math2.h"
#include "stage/display/Container.h"
#include "stage/display/SolidRect.h"

namespace game::locations {

namespace {

constexpr double SQUARE_SIDE = 10;
constexpr std::uint32_t SQUARE_COLOR = 0xF012FC;
constexpr double DIMMEST = 100.0 / 255, PULSE_SPEED = 2;

}

void LocationSelectEvent::initializeEvent(Arguments args) {
    collection.clear();
    location.reset();
    if (args.size() < 2) return;
    for (const Value& building : args[0].elements())
        collection.emplace_back(building.as<LocationBuilding>());
    location = args[1].as<Location>();
}

void LocationSelectEvent::dispose() {
    collection.clear();
    location.reset();
    EventOf::dispose();
}

void LocationSelectManager::describe(Describe<LocationSelectManager>& type) {
    type.base<LocationManager, ILocationSelectManager>().inject("dispatcher", &LocationSelectManager::dispatcher_);
}

void LocationSelectManager::initialize() {
    listen(locationManagers().buildings(), BuildingEvent::REMOVE, {this, &LocationSelectManager::onRemove});
}

void LocationSelectManager::onRemove(const BuildingEvent& event) {
    if (isSelected(*event.building())) unselect();
}

void LocationSelectManager::select(LocationBuilding& building, Buildings collection) {
    if (target_ == &building) return;
    if (target_) target_->removeComponents(classOf<SelectComponent>());
    target_ = building;
    collection_ = std::move(collection);
    building.requireComponent<SelectComponent>();
    announce(LocationSelectEvent::SELECT);
}

void LocationSelectManager::unselect() {
    if (target_) {
        target_->removeComponents(classOf<SelectComponent>());
        announce(LocationSelectEvent::UNSELECT);
    }
    forget();
}

bool LocationSelectManager::isSelected(const LocationBuilding& building) const {
    return target_ == &building || std::count(collection_.begin(), collection_.end(), &building) > 0;
}

void LocationSelectManager::announce(std::string_view key) {
    const Value collection = Value::arrayOf(collection_);
    dispatchEventAs<LocationSelectEvent>(key, false, target_, {collection, location()});
    dispatcher_->dispatchEventAs<LocationSelectEvent>(key, false, target_, {collection, location()});
}

void LocationSelectManager::forget() {
    target_.reset();
    collection_.clear();
}

void SelectComponent::describe(Describe<SelectComponent>& type) {
    type.base<LocationObjectComponent>();
}

void SelectComponent::initialize() {
    LocationObject& building = locationObject();
    const auto squares = make<Container>();
    const double reach = (building.size() + 1) / 2.0;
    for (const Point side : {Point{0, -reach}, Point{-reach, 0}, Point{0, reach}, Point{reach, 0}}) {
        auto& square = squares->emplace<SolidRect>(SQUARE_SIDE, SQUARE_SIDE, SQUARE_COLOR);
        square.alignPivot();
        square.setPosition(building.converter().localToPixel(side));
    }
    squares_ = squares;
    follow(squares, building.layerProvider().bottom());
    building.addComponent<SelectAnimation>();
}

void SelectComponent::deinitialize() {
    removeComponents(classOf<SelectAnimation>());
}

void SelectComponent::setBrightness(double brightness) {
    squares_->setAlpha(brightness);
}

void SelectAnimation::describe(Describe<SelectAnimation>& type) {
    type.base<LocationObjectComponent, IAnimatable>().inject("juggler", &SelectAnimation::juggler_);
}

void SelectAnimation::initialize() {
    phase_ = 0;
    join(*juggler_);
}

void SelectAnimation::advanceTime(double time) {
    phase_ += PULSE_SPEED * time;
    if (auto* marker = getComponent<SelectComponent>())
        marker->setBrightness(Math2::interpolate(DIMMEST, 1, std::abs(std::cos(phase_))));
}

}
