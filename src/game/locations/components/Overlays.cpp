/*
 * Draws the marks that belong to an object: radius discs, the square under a building and the id
 * label. The discs share RadiusDisc, which remembers a radius and makes its shape on demand. For
 * the attack and effect discs one initialize() sets the radius and places the disc, while
 * subclasses replace reach() and place() to choose the card's field and the spot. Most marks
 * follow their object; the missile's disc stays at the target.
 */
#include "game/locations/components/Overlays.h"

#include "game/Fonts.h"
#include "game/configurations/Configuration.h"
#include "game/locations/fights/shots/LocationMissile.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/support/LocationConverter.h"
#include "game/records/CardRecord.h"
#include "stage/display/Container.h"
#include "stage/display/Shape.h"
#include "stage/display/SolidRect.h"
#include "stage/text/TextLabel.h"

namespace game::locations {

namespace {

constexpr double MARK_ALPHA = 0.5;

}

void RadiusDisc::setRadius(double radius, const ILocationConverter& converter) {
    radius_ = radius;
    // Before the shape exists only the number is kept; shape() draws it later.
    if (shape_) draw(converter);
}

Ref<DisplayObject> RadiusDisc::shape(const ILocationConverter& converter) {
    if (!shape_) {
        shape_ = make<stage::Shape>();
        draw(converter);
    }
    return shape_;
}

void RadiusDisc::hide() {
    if (shape_) shape_->cutFromParent();
}

void RadiusDisc::draw(const ILocationConverter& converter) {
    // Clearing comes before the test, so a radius of 0 or less wipes the old circle and leaves an
    // empty shape.
    shape_->clear();
    if (radius_ <= 0) return;
    // Both axes are converted from the same radius, and the ellipse comes from their different
    // scales on the canvas.
    const Point axes = converter.localToPixel({radius_, radius_});
    shape_->fillPolygon(stage::Shape::ellipse({}, axes.x, axes.y), color_, MARK_ALPHA);
}

void RadiusDisc::reset() {
    shape_.reset();
    radius_ = 0;
}

void CollisionRadiusComponent::describe(Describe<CollisionRadiusComponent>& type) {
    type.base<LocationObjectComponent>().inject("configuration", &CollisionRadiusComponent::configuration_);
}

void CollisionRadiusComponent::setRadius(double radius) {
    disc_.setRadius(radius, locationObject().converter());
}

void CollisionRadiusComponent::update() {
    // The switch is read here and not listened to, so after it changes update() has to be called
    // again. The call from initialize() covers only the state at that moment.
    if (configuration_->showCollistionRadius)
        follow(disc_.shape(locationObject().converter()), locationObject().layerProvider().air());
    else
        disc_.hide();
}

void AttackRadiusComponent::describe(Describe<AttackRadiusComponent>& type) {
    type.base<LocationObjectComponent>();
}

void AttackRadiusComponent::setRadius(double radius) {
    disc_.setRadius(radius, locationObject().converter());
}

Ref<DisplayObject> AttackRadiusComponent::disc() {
    return disc_.shape(locationObject().converter());
}

void AttackRadiusComponent::initialize() {
    const LocationCard& card = locationCard();
    // The order matters little for the result but saves work: with the radius known first, the
    // shape that place() asks for is drawn just once. reach() is in the server's units, and the
    // disc wants cells.
    setRadius(card.converter().fromServer(reach(card.cardInfo())));
    place(card.layerProvider().bottom());
}

double AttackRadiusComponent::reach(const CardRecord& card) const {
    return card.attackRange;
}

void EffectRadiusComponent::describe(Describe<EffectRadiusComponent>& type) {
    type.base<AttackRadiusComponent>();
}

double EffectRadiusComponent::reach(const CardRecord& card) const {
    return card.effectRadius;
}

void MissileEffectRadiusComponent::describe(Describe<MissileEffectRadiusComponent>& type) {
    type.base<EffectRadiusComponent>();
}

void MissileEffectRadiusComponent::place(Container& layer) {
    const auto& missile = cast<LocationMissile>(locationObject());
    // Placed once and not through follow(), or the disc would travel with the missile. The target
    // is in global coordinates, hence globalToPixel().
    disc()->setPosition(missile.converter().globalToPixel(missile.targetCoords()));
    show(disc(), layer);
}

void GeodataComponent::describe(Describe<GeodataComponent>& type) {
    type.base<LocationObjectComponent>().inject("layerProvider", &GeodataComponent::layerProvider_);
}

GeodataComponent::GeodataComponent() : container_(make<Container>()) {
    container_->setTouchable(false);
    container_->setIncludeInParentBounds(false);
    // Made at the size of one unit, so that the object's size can serve as the scale: size 3 gives
    // three widths by three heights.
    auto& square = container_->emplace<SolidRect>(LocationConstants::UNIT_WIDTH, LocationConstants::UNIT_HEIGHT);
    square.alignPivot();
    square.setAlpha(MARK_ALPHA);
    // The container owns the square; this weak reference is only for scaling it.
    square_ = square;
}

void GeodataComponent::initialize() {
    // The scale goes to the square and the position to the container, so neither disturbs the
    // other.
    square_->setScale(locationObject().size());
    follow(container_, layerProvider_->bottom());
}

void ObjectIdComponent::describe(Describe<ObjectIdComponent>& type) {
    type.base<LocationObjectComponent>().inject("layerProvider", &ObjectIdComponent::layerProvider_);
}

ObjectIdComponent::ObjectIdComponent() : text_(make<TextLabel>(300, 50, "", Fonts::GameFont46Stroke, 46, 0xFFFFFF)) {}

void ObjectIdComponent::initialize() {
    // Read once for each use; an id that changed afterwards would not show.
    text_->setText(std::to_string(locationObject().id()));
    text_->alignPivot();
    follow(text_, layerProvider_->ui());
}

}
