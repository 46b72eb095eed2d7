#pragma once

#include "game/locations/components/LocationObjectComponent.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// Where a unit is at one step, in cells. The other fields are about the stretch that begins there. Two are equal when
/// they are at the same place.
struct PathPoint : Point {
    PathPoint(double x = 0, double y = 0, int direction = 0, bool changeDirection = true, int stepTo = 0)
        : Point{x, y}, directionTo(direction), changeDirectionTo(changeDirection), step(stepTo) {}

    void changeTo(double x, double y, int directionTo, double speed, bool changeDirectionTo, int stepTo);

    int directionTo = 0;
    /// Cells a second; NaN at the end of the path.
    double speed = NaN;
    /// False after a shove: the unit neither turns nor moves its legs.
    bool changeDirectionTo = true;
    int step = 0;
};

/// Walks a unit smoothly through the places that the server names, taking one step's time from each to the next.
class MoveComponent : public LocationObjectComponent {
public:
    static void describe(Describe<MoveComponent>& type);

    /// `direction` is the facing on the way to the point.
    void enqueue(Point point, int step, int direction);
    /// Moves the point of that step, or adds one.
    void replace(Point point, int step);

    /// From now on it follows the step clock.
    void start();
    void stop();
    void advanceTime(double time);
    void goToEnd();

    int direction() const;
    void setDirection(int direction);
    int directionCount() const;
    /// From the point that the unit reached last.
    std::span<const PathPoint> path() const { return std::span(points_).subspan(passed_); }
    std::span<const PathPoint> leftPath() const { return std::span(points_).first(passed_); }

private:
    void initialize() override;
    void deinitialize() override;
    void onPostStep(const StepEvent& event);

    /// The first point places the unit there.
    void append(Point point, int step, int direction, bool turns);
    Point apartFromLast(Point point) const;
    void timeStretch(std::size_t from);
    void countDownToIdle(double time, bool passedPoints);
    /// Nothing while one plays, and nothing for a card without a move sound.
    void startMoveSound();
    void fadeMoveSound();

    Weak<LocationFightManager> fightManager_;
    Weak<SoundManager> soundManager_;
    Weak<CardSoundCSVMap> soundCsvMap_;
    Weak<LocationUnit> unit_;
    Weak<SoundController> moveSound_;

    std::vector<PathPoint> points_;
    std::size_t passed_ = 0;
    std::optional<double> idleCountdown_;
    bool running_ = false;
};

}
