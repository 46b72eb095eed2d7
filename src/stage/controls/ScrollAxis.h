#pragma once

namespace stage::controls {

/// The motion of a scroller along one axis. Positions run from 0 to `max`, and beyond at an elastic edge.
class ScrollAxis {
public:
    double position() const { return position_; }
    double max() const { return max_; }
    /// Where the running animation ends, or else the position.
    double destination() const { return motion_ == Motion::Animated ? to_ : position_; }
    /// While it moves by itself, the page that it is heading for. A drag changes it only on release.
    int pageIndex() const { return pageIndex_; }
    int maxPageIndex() const;
    /// Of the running animation; 0 when there is none.
    double progress() const { return motion_ == Motion::Animated ? elapsed_ / duration_ : 0; }

    bool isMoving() const { return motion_ == Motion::Animated || motion_ == Motion::Gliding; }
    bool isGlidingFast() const;

    /// A `pageSize` of 0 does not snap.
    void setRange(double max, double pageSize, bool elastic);
    void setPageIndex(int index) { pageIndex_ = index; }

    /// No time means at once.
    void scrollTo(double position, double seconds);
    void scrollToPage(int index, double seconds);

    /// Stops a glide and follows the finger.
    void grab();
    void dragBy(double distance);
    /// Units a second.
    void release(double velocity);

    void advance(double seconds);

private:
    enum class Motion { Resting, Held, Gliding, Animated };

    double clamped(double position) const;
    double positionOfPage(int index) const { return clamped(index * pageSize_); }
    void animate(double target, double seconds);
    void glide(double seconds);

    Motion motion_ = Motion::Resting;
    double position_ = 0;
    double max_ = 0;
    double pageSize_ = 0;
    int pageIndex_ = 0;
    bool elastic_ = true;

    /// Where the finger would have it, were the edges not to resist.
    double pulledTo_ = 0;
    double velocity_ = 0;
    double from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
};

}
