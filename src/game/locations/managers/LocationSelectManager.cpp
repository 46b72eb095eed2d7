/*
 * Keeps one building selected, along with a collection of buildings that count as selected with
 * it. Selecting puts a SelectComponent on the target and announces the change, first to the
 * manager's own listeners and then on the shared dispatcher. That component hangs four squares
 * around the building and adds a SelectAnimation, which advances a phase over time and hands the
 * resulting grey back to the squares. Unselecting removes the component and announces before the
 * state is forgotten, so the event can still name what was selected.
 */
#include "game/locations/managers/LocationSelectManager.h"

#include "common/system/color/Color.h"
#include "game/locations/Location.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/managers/ActorManagers.h"
#include "game/locations/support/LocationConverter.h"
#include "stage/display/Container.h"
#include "stage/display/SolidRect.h"

namespace game::locations {

namespace {

// The pulse follows the absolute cosine of the phase, which repeats every pi, so at two radians
// per unit of time one pulse takes about 1.57 units.
constexpr double DIMMEST = 100, PULSE_SPEED = 2;

using common::system::color::Color;
using common::system::color::Rgb;

}

LocationBuilding* LocationSelectEvent::building() const {
    return as<LocationBuilding>(data().object());
}

auto LocationSelectEvent::initializeEvent(Arguments args) -> Event& {
    // Both fields are emptied first, so an event made with fewer than two arguments carries
    // neither a collection nor a location.
    collection_.clear();
    location.reset();
    if (args.size() < 2) return *this;
    for (const Value& building : args[0].elements())
        collection_.emplace_back(building.as<LocationBuilding>());
    location = args[1].as<Location>();
    return *this;
}

void LocationSelectEvent::dispose() {
    collection_.clear();
    location.reset();
    EventOf::dispose();
}

void LocationSelectManager::describe(Describe<LocationSelectManager>& type) {
    type.base<LocationManager, ILocationSelectManager>().inject("dispatcher", &LocationSelectManager::dispatcher_);
}

void LocationSelectManager::select(LocationBuilding& building, Buildings collection) {
    // Selecting the current target again ends here: no event goes out, and the collection passed
    // with it is dropped.
    if (target_ == &building) return;
    // Moving from one building to another takes the marker off the old one but announces no
    // UNSELECT, so a listener learns of the change from the SELECT that follows.
    if (target_) target_->removeComponents(classOf<SelectComponent>());
    target_ = building;
    collection_ = std::move(collection);
    building.requireComponent<SelectComponent>();
    announce(LocationSelectEvent::SELECT);
}

void LocationSelectManager::unselect() {
    if (target_) {
        target_->removeComponents(classOf<SelectComponent>());
        // This must come before forget(), because announce() reads the target and the collection
        // from the fields.
        announce(LocationSelectEvent::UNSELECT);
    }
    forget();
}

bool LocationSelectManager::isSelected(const LocationBuilding& building) const {
    // Companions from the collection count as selected too, although the marker is put on the
    // target alone.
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

namespace {

// The order pairs each name with the entry of the same index in the places of initialize(), so the
// two lists must change together.
constexpr const char* SQUARES[] = {"right", "top", "left", "bottom"};

}

SelectComponent::SelectComponent() : container_(make<Container>()) {
    // The marker takes no touches itself and does not widen the bounds of the layer it hangs in.
    container_->setTouchable(false);
    container_->setIncludeInParentBounds(false);
    for (const char* name : SQUARES)
        container_->emplace<SolidRect>(SQUARE_SIDE, SQUARE_SIDE, SQUARE_COLOR).setName(name);
}

/// Each square's top left corner is the pixel of a cell beside the middle of an edge, shifted a little. The points are
/// cells from the building's corner.
void SelectComponent::initialize() {
    LocationObject& building = locationObject();
    const int side = building.size();
    const double middle = (side - 1) / 2.0;
    // Subtracting half the size makes the cells relative to the building's middle. For a size of
    // 3, middle is 1 and corner is (1.5, 1.5), so the right square's cell (1, -1) becomes (-0.5,
    // -2.5) and the left one's (1, 3) becomes (-0.5, 1.5).
    const Point corner = Point{0.5, 0.5} * side;
    const std::pair<Point, Point> places[] = {{{middle, -1}, {-13, 8}},
                                              {{-1, middle}, {-3, 8}},
                                              {{middle, double(side)}, {-3, 2}},
                                              {{double(side), middle}, {-13, 2}}};
    for (std::size_t index = 0; index < std::size(SQUARES); ++index) {
        const auto& [cell, shift] = places[index];
        container_->getChildByName(SQUARES[index])
            ->setPosition(building.converter().localToPixel(cell - corner) + shift);
    }
    // The squares are made once in the constructor, so a tint left by an earlier pulse has to be
    // cleared here.
    setGrey(0xFFFFFF);
    follow(container_, building.layerProvider().bottom());
    building.addComponent<SelectAnimation>();
}

void SelectComponent::deinitialize() {
    container_->cutFromParent();
    removeComponents(classOf<SelectAnimation>());
}

void SelectComponent::setGrey(std::uint32_t grey) {
    // The low byte alone is read, which is enough because the greys passed in have equal channels:
    // 0x646464 gives 100 / 255, about 0.39.
    const auto factor = float(grey & 0xFF) / 255;
    for (const Ref<DisplayObject>& square : container_->children())
        cast<SolidRect>(*square).setColorTransform({factor, factor, factor, 1});
}

void SelectAnimation::describe(Describe<SelectAnimation>& type) {
    type.base<LocationObjectComponent, IAnimatable>().inject("juggler", &SelectAnimation::juggler_);
}

void SelectAnimation::initialize() {
    // Phase zero has a cosine of 1, so each use starts at full white.
    phase_ = 0;
    join(*juggler_);
    if (!tween_) tween_ = make<Tween>();
    tween_->reset(*this, TWEEN_TIME).start(*juggler_);
}

void SelectAnimation::deinitialize() {
    tween_->stop();
}

std::uint32_t SelectAnimation::grey() const {
    // Phase 0 gives 255, pi / 2 gives 100 and pi gives 255 again. After half a unit of time the
    // phase is 1, and 100 + 155 * 0.54 is about 184.
    const auto channel = std::uint32_t(toInt(DIMMEST + (255 - DIMMEST) * std::abs(std::cos(phase_))));
    const Rgb level{channel, channel, channel};
    return Color::rgbToHex(level.red, level.green, level.blue);
}

void SelectAnimation::advanceTime(double time) {
    phase_ += PULSE_SPEED * time;
    if (auto* marker = getComponent<SelectComponent>()) marker->setGrey(grey());
}

}
