/*
 * Puts a card slot of the layout inside a touchable view that can be raised, greyed, partly
 * recoloured and shaken. Two copies of the icon lie in the slot: the main one turns grey when the
 * card is inactive, and the other then shows in colour, cut to a pie by a mask. Position changes
 * start from the resting place recorded at construction. The shake runs on the interface's
 * juggler.
 */
#include "game/view/screens/battle/deck/DeckItemView.h"

#include "game/application/Environment.h"
#include "game/utils/Math2.h"
#include "game/view/touch/TouchController.h"
#include "stage/animation/Tween.h"
#include "stage/display/Shape.h"

namespace game::view {

namespace {

constexpr int PIE_SIDES = 8;

// Degrees and seconds.
constexpr double SHAKE_FROM = -0.7, SHAKE_TO = 1.4;
constexpr double SHAKE_TIME = 0.15, SHAKE_TIME_SPREAD = 0.05;
constexpr int SHAKE_RUNS = 1000;

/// The share `fill` of a polygon that covers a box of that size at the origin, from twelve o'clock clockwise.
std::vector<Point> pieOver(double width, double height, double fill) {
    // The middle of a side is nearer to the centre than a corner, by the cosine of half a side's
    // angle. With a height of 100 the corners lie at about 108, so the sides stay 100 away. That
    // covers a box 80 wide, whose own corners are only 64 from the centre.
    const double radius = height / std::cos(Math2::PI / PIE_SIDES);
    const Point centre{width / 2, height / 2};
    const auto rim = [&](double turns) {
        // Angle 0 points right, so a quarter turn is taken off to start at the top. As y grows
        // downwards, larger angles run clockwise.
        const double angle = (turns - 0.25) * 2 * Math2::PI;
        return centre + Point{std::cos(angle), std::sin(angle)} * radius;
    };
    std::vector<Point> outline{centre};
    // A fill of 0.3 makes 2.4 sides: corners at 0, 1/8 and 2/8 of a turn, then one more point at
    // 0.3. A fill of 0.5 makes exactly 4 sides and needs no extra point.
    const double sides = fill * PIE_SIDES;
    for (int side = 0; side <= int(std::floor(sides)); ++side)
        outline.push_back(rim(double(side) / PIE_SIDES));
    if (sides != std::floor(sides)) outline.push_back(rim(fill));
    return outline;
}

}

DeckItemView::DeckItemView(int index, Elements slot, Juggler& uiClock)
    : index_(index), slot_(std::move(slot)), icon_(slot_.get<ImageBox>("icon")),
      iconHidden_(slot_.get<ImageBox>("iconHidden")), pie_(slot_.root().emplace<stage::Shape>()), uiClock_(uiClock),
      shake_(make<Tween>()), rest_(slot_.root().position()) {
    Container& face = slot_.root();
    setName(face.name());
    setPosition(rest_);
    setContentSize(face.width(), face.height());
    setTouchableChildren(false);
    // The view must enter the parent before it takes the slot in, because afterwards the slot's
    // parent is the view itself. The slot then moves to the origin, as the view now carries its
    // position.
    face.parent()->insert(this);
    insert(&face);
    face.setPosition(0, 0);

    pie_.setTouchable(false);
    // The pie reaches beyond the icon and would otherwise enlarge the slot's bounds.
    pie_.setIncludeInParentBounds(false);
    iconHidden_.setMask(&pie_);

    // The pressed look, at once; the drag driver moves the slot itself, and puts it back after the release.
    TouchController::attach(*this, true, {.useTween = false});
}

void DeckItemView::setCost(int cost) {
    if (std::exchange(cost_, cost) != cost) slot_.setText("cost", cost);
}

void DeckItemView::setTexture(const Ref<Texture>& texture) {
    if (!texture) return;
    icon_.setTexture(texture);
    iconHidden_.setTexture(texture);
}

void DeckItemView::setSelected(bool selected) {
    selected_ = selected;
    setY(currentInitY());
}

void DeckItemView::setActive(bool active) {
    icon_.setSaturated(active);
    iconHidden_.setVisible(!active);
}

void DeckItemView::activeProgress(double needElixir, double availableElixir) {
    // The division runs only when elixir is short, so a free card with 0 available gives 1 and not
    // 0/0. With 3 of 4 the fill is 0.75.
    const double fill = availableElixir < needElixir ? availableElixir / needElixir : 1;
    pie_.clear();
    const Rect box = iconHidden_.bounds();
    if (fill > 0) pie_.fillPolygon(pieOver(box.width, box.height, fill), 0xFFFFFF);
}

void DeckItemView::startShake() {
    // A second call while the card shakes does nothing, so the running tween is not restarted. The
    // random part of the duration keeps the cards from swinging in step.
    if (std::exchange(shaking_, true)) return;
    setTilt(SHAKE_FROM);
    shake_->reset(SHAKE_TIME + currentHost().random() * SHAKE_TIME_SPREAD)
        .drive(SHAKE_FROM, SHAKE_TO, {this, &DeckItemView::setTilt})
        .repeat(SHAKE_RUNS, true)
        .start(*uiClock_);
}

void DeckItemView::stopShake() {
    if (!std::exchange(shaking_, false)) return;
    // The tween can stop at any angle, so the icon is set upright afterwards.
    shake_->stop();
    setTilt(0);
}

void DeckItemView::setTilt(double degrees) {
    icon_.setRotation(Math2::deg2rad(degrees));
}

void DeckItemView::setRation(double ratio) {
    setAlpha(ratio);
    setScale(ratio);
}

}
