/*
 * Turns places that arrive step by step into continuous walking. enqueue() and replace() store
 * points and give each stretch a speed that covers it in one step's time; advanceTime(), driven by
 * the step clock after start(), spends the time along the stretches and updates position, facing
 * and legs. The points stay in one vector, where passed_ marks the last one reached. Units that
 * walk to the same sound share one counted loop.
 */
#include "game/locations/components/MoveComponent.h"

#include "game/csv/CSVMaps.h"
#include "game/locations/animations/UnitAnimation.h"
#include "game/locations/fights/LocationFightManager.h"
#include "game/locations/mediators/LocationActors.h"
#include "game/locations/support/DirectionSupport.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::locations {

namespace {

/// No stretch may have the speed 0, or the unit would never get past it.
constexpr double OFFSET_DIV_ZERO = 0.000001;
/// The legs move on for this long, so that a point that is a little late does not make the unit stutter.
constexpr double IDLE_DELAY = 2 * LocationConstants::STEP_TIME;
// Seconds enough to finish a path in one call: even at the least speed, 0.000001 cells a second,
// this comes to some 2147 cells.
constexpr double FOR_EVER = 2147483647;

}

void PathPoint::changeTo(double x, double y, int directionTo, double speed, bool changeDirectionTo, int stepTo) {
    this->x = x;
    this->y = y;
    this->directionTo = directionTo;
    this->speed = speed;
    this->changeDirectionTo = changeDirectionTo;
    step = stepTo;
}

void MoveComponent::describe(Describe<MoveComponent>& type) {
    type.base<LocationObjectComponent>()
        .inject("fightManager", &MoveComponent::fightManager_)
        .inject("soundManager", &MoveComponent::soundManager_)
        .inject("soundCsvMap", &MoveComponent::soundCsvMap_);
}

void MoveComponent::initialize() {
    unit_ = cast<LocationUnit>(locationObject());
}

void MoveComponent::deinitialize() {
    stop();
    points_.clear();
    // passed_ must go back to 0 together with the points, as path() starts its span at that index.
    passed_ = 0;
    idleCountdown_.reset();
    unit_.reset();
}

int MoveComponent::direction() const {
    return unit_->animation().direction();
}

void MoveComponent::setDirection(int direction) {
    unit_->animation().setDirection(direction);
}

int MoveComponent::directionCount() const {
    return DirectionSupport::COUNT;
}

void MoveComponent::enqueue(Point point, int step, int direction) {
    // The direction belongs to the stretch that begins at the previous point, so it is written
    // there. The new point gets the present facing until the next call names its own.
    if (!points_.empty()) points_.back().directionTo = direction;
    append(point, step, points_.empty() ? direction : this->direction(), true);
}

void MoveComponent::replace(Point point, int step) {
    // Points before passed_ lie behind the unit and are not searched, so a late correction to one
    // of them is added as a new point.
    const auto found = std::find_if(points_.begin() + std::ptrdiff_t(passed_), points_.end(),
                                    [step](const PathPoint& node) { return node.step == step; });
    if (found == points_.end()) return append(point, step, direction(), false);

    idleCountdown_.reset();
    static_cast<Point&>(*found) = apartFromLast(point);
    // Retimes the stretch that begins at the moved point. The last point begins none, so the one
    // leading to it is retimed: of five points, index 2 gives 2, but index 4 gives 3. More than
    // one point in path() also keeps the subtraction from wrapping below zero.
    if (path().size() > 1) timeStretch(std::min(std::size_t(found - points_.begin()), points_.size() - 2));
}

void MoveComponent::append(Point point, int step, int direction, bool turns) {
    idleCountdown_.reset();
    const Point place = apartFromLast(point);
    points_.emplace_back(place.x, place.y, direction, turns, step);
    // A new point completes the stretch from the one before it. Its own speed stays NaN until a
    // further point follows.
    if (points_.size() > 1)
        timeStretch(points_.size() - 2);
    else
        unit_->setPositionFloat(point);
}

Point MoveComponent::apartFromLast(Point point) const {
    const bool repeated = !points_.empty() && point == points_.back();
    return repeated ? point + Point{OFFSET_DIV_ZERO, OFFSET_DIV_ZERO} : point;
}

void MoveComponent::timeStretch(std::size_t from) {
    // The speed follows from the distance, so every stretch lasts one step: two cells are walked
    // twice as fast as one.
    const double length = distance(points_[from], points_[from + 1]);
    points_[from].speed = std::max(length / LocationConstants::STEP_TIME, OFFSET_DIV_ZERO);
}

void MoveComponent::start() {
    // A second start() returns here, which keeps the listener from being added twice.
    if (std::exchange(running_, true)) return;
    fightManager_->addEventListener(StepEvent::POST_STEP, {this, &MoveComponent::onPostStep});
}

void MoveComponent::stop() {
    if (std::exchange(running_, false))
        fightManager_->removeEventListener(StepEvent::POST_STEP, {this, &MoveComponent::onPostStep});
    fadeMoveSound();
}

void MoveComponent::onPostStep(const StepEvent& event) {
    if (running_) advanceTime(event.time());
}

void MoveComponent::advanceTime(double time) {
    // Without a point the unit has not been placed by this component, and there is no speed to
    // read.
    if (points_.empty()) return fadeMoveSound();
    UnitAnimation& animation = unit_->animation();
    const std::size_t passedBefore = passed_;
    Point position = unit_->positionFloat();
    int facing = animation.direction();

    // The budget is in cells, at the speed of the stretch where the call begins, and what is left
    // over runs on into the next stretches. At 2 cells a second, 0.25 seconds give 0.5 cells: with
    // 0.3 left to the next point, the unit ends 0.2 beyond it.
    for (double budget = points_[passed_].speed * time; budget > 0 && path().size() > 1;) {
        idleCountdown_.reset();
        startMoveSound();
        const PathPoint &from = points_[passed_], &to = points_[passed_ + 1];
        if (from.changeDirectionTo) {
            animation.walk();
            // The turn is counted from the animation's direction, which is written only after the
            // loop, so passing several points in one call does not add up several turns.
            facing = DirectionSupport::turnToward(animation.direction(), from.directionTo);
        }
        const double way = distance(position, to);
        if (way > budget) {
            // Here way is greater than a positive budget, so the division is sound and the
            // fraction stays below 1. The subtraction further down then ends the loop.
            position = position + (to - position) * (budget / way);
        } else {
            // Taking the point itself, not a computed place, keeps rounding errors from adding up
            // along the path.
            position = to;
            ++passed_;
        }
        budget -= way;
    }

    countDownToIdle(time, passed_ > passedBefore);
    animation.setDirection(facing);
    unit_->setPositionFloat(position);
}

void MoveComponent::countDownToIdle(double time, bool passedPoints) {
    // Only the arrival at the last point starts the countdown; a new or moved point cancels it.
    // The time of the arriving call is already taken off below, so goToEnd() uses up the whole
    // delay at once.
    if (passedPoints && path().size() <= 1 && !idleCountdown_) idleCountdown_ = IDLE_DELAY;
    if (!idleCountdown_ || (*idleCountdown_ -= time) > 0) return;
    idleCountdown_.reset();
    // If something other than the walk is playing, it is left alone.
    if (!unit_->animation().isWalk()) return;
    unit_->animation().idle();
    fadeMoveSound();
}

void MoveComponent::goToEnd() {
    advanceTime(FOR_EVER);
    // The countdown leaves the sound on if the unit is not in its walk animation, so it is faded
    // here as well.
    fadeMoveSound();
}

namespace {

/// A controller knows only the loop that it started last, so the units whose card walks to the same sound share one
/// loop, which fades when the last of them stops.
struct Walkers {
    Weak<SoundController> loop;
    int count = 0;
};

/// One entry a loop that plays. An entry whose channel has gone is dropped, however its walkers ended.
Walkers& walkersOf(SoundController& loop) {
    // The returned reference holds only until the next call, which may erase or move entries. A
    // new entry has the count 0 and would be dropped then, so the caller has to count itself in at
    // once.
    static std::vector<Walkers> all;
    std::erase_if(all, [](const Walkers& walkers) { return !walkers.loop || walkers.count <= 0; });
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const Walkers& walkers) { return walkers.loop.get() == &loop; });
    return found != all.end() ? *found : all.emplace_back(Walkers{&loop, 0});
}

}

void MoveComponent::startMoveSound() {
    if (moveSound_) return;
    const auto row = soundCsvMap_->getById(unit_->cardId());
    if (!row || row->move.empty()) return;
    SoundChannel& fx = soundManager_->getChannel(Channel::FX);
    SoundController& loop = fx.getBy(row->move);
    moveSound_ = &loop;
    // Only the first walker starts the loop. With three units the count goes 1, 2, 3 and the sound
    // starts once; it fades when the third of them stops.
    if (walkersOf(loop).count++ == 0) fx.playLoop(row->move);
}

void MoveComponent::fadeMoveSound() {
    SoundController* loop = moveSound_.get();
    // Cleared first, so that a second call does not count this unit out twice.
    moveSound_.reset();
    if (loop && --walkersOf(*loop).count <= 0) loop->fadeOut();
}

}
