/*
 * Scrolls its children by moving an inner view port, with one axis object for each direction
 * holding position and motion. Arranging measures the content and sets the ranges of the axes, so
 * code that depends on a range asks for contentSize first. Touches, wheel notches and scroll
 * requests act on the axes, and report then moves the view port, sends the events and keeps the
 * pane on the clock while an axis moves by itself. Each tick advances both axes and reports again.
 * A request made off the stage waits for commit.
 */
#include "stage/controls/ScrollPane.h"

#include "stage/Describing.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"
#include "stage/events/InputEvents.h"
#include "stage/input/Touch.h"
#include "stage/render/Painter.h"

#include <cmath>

namespace stage::controls {
constexpr std::string_view AUTO_SIZE_MODES[] = {"content", "stage"};
}

template <>
struct common::system::reflection::ValueTraits<stage::ScrollPane::AutoSizeMode>
    : stage::WordTraits<stage::ScrollPane::AutoSizeMode, stage::controls::AUTO_SIZE_MODES> {};

namespace stage::controls {
namespace {

/// In stage units.
constexpr double DRAG_THRESHOLD = 10;
/// A throw takes its speed from the end of the drag.
constexpr double THROW_SECONDS = 0.1;
/// Of the pane's height, for each notch.
constexpr double WHEEL_STEP = 0.14;
constexpr double WHEEL_SECONDS = 0.2;

}

void ScrollPane::describe(Describe<ScrollPane>& type) {
    type.base<Control, IAnimatable>()
        .property("layout", &ScrollPane::layout, &ScrollPane::setLayout)
        .property("clipContent", &ScrollPane::clipContent, &ScrollPane::setClipContent)
        .property("snapToPages", &ScrollPane::snapToPages, &ScrollPane::setSnapToPages)
        .property("pageWidth", &ScrollPane::pageWidth, &ScrollPane::setPageWidth)
        .property("pageHeight", &ScrollPane::pageHeight, &ScrollPane::setPageHeight)
        .property("autoSizeMode", &ScrollPane::autoSizeMode, &ScrollPane::setAutoSizeMode);
}

ScrollPane::ScrollPane() : viewPort_(make<LayoutPanel>()) {
    // The view port goes in before the redirection, which sends children added later into it.
    insert(viewPort_);
    redirectChildrenTo(*viewPort_);
    addEventListener(TouchEvent::TOUCH, {this, &ScrollPane::onTouch});
    addEventListener(MouseEvent::WHEEL, {this, &ScrollPane::onWheel});
}

void ScrollPane::readjustLayout() {
    invalidate();
    validate();
}

void ScrollPane::setBackgroundSkin(Ref<DisplayObject> skin) {
    // The skin may have been given to another parent since, and must not be taken from there.
    if (background_ && background_->parent() == this) background_->cutFromParent();
    background_ = std::move(skin);
    if (background_) attach(background_, 0);
}

double ScrollPane::maxHorizontalScrollPosition() const {
    contentSize();
    return across_.max();
}

double ScrollPane::maxVerticalScrollPosition() const {
    contentSize();
    return down_.max();
}

Point ScrollPane::arrange() {
    const Stage* sizeGiver = autoSizeMode_ == AutoSizeMode::Stage ? stage() : nullptr;
    const auto setOr = [](double set, double otherwise) { return std::isnan(set) ? otherwise : set; };
    // A set size wins, then the stage's size in that mode, and otherwise the side stays NaN and
    // follows the content. Off the stage, the stage mode has no size to give either.
    const Point room{setOr(box().width, sizeGiver ? sizeGiver->stageWidth() : NaN),
                     setOr(box().height, sizeGiver ? sizeGiver->stageHeight() : NaN)};
    viewPort_->setRoom(room);
    // Measured after the room is set, since the room decides how the layout places the items.
    const Rect content = viewPort_->localBounds();
    const Point size{setOr(room.x, content.width), setOr(room.y, content.height)};

    const auto page = [this](double set, double own) { return !snapToPages_ ? 0 : set > 0 ? set : own; };
    // Content 900 high in a pane of 480 can scroll by 420. A side that follows its content has a
    // range of 0.
    across_.setRange(content.width - size.x, page(pageSize_.x, size.x), elastic_);
    down_.setRange(content.height - size.y, page(pageSize_.y, size.y), elastic_);
    if (background_) {
        background_->setWidth(size.x);
        background_->setHeight(size.y);
    }
    return size;
}

void ScrollPane::commit() {
    // The request is taken out before it is carried out, so it runs once. The report is forced
    // because the ranges may have changed while the offset did not.
    if (waiting_) carryOut(*std::exchange(waiting_, std::nullopt));
    report(true);
}

void ScrollPane::scrollToPosition(double x, double y, double seconds) {
    request({{x, y}, false, seconds});
}

void ScrollPane::scrollToPageIndex(int horizontal, int vertical, double seconds) {
    // A negative index leaves that direction alone, which NaN stands for in a request.
    request({{horizontal < 0 ? NaN : horizontal, vertical < 0 ? NaN : vertical}, true, seconds});
    // While the request waits, the page is noted already, so that it can be read back and
    // arranging starts from it.
    if (waiting_ && horizontal >= 0) across_.setPageIndex(horizontal);
    if (waiting_ && vertical >= 0) down_.setPageIndex(vertical);
}

void ScrollPane::request(const Request& request) {
    waiting_.reset();
    if (!stage()) {
        waiting_ = request;
        return invalidate();
    }
    carryOut(request);
    report();
}

void ScrollPane::carryOut(const Request& request) {
    contentSize();
    scrolling_ = true;
    for (const auto& [axis, target] : {std::pair{&across_, request.target.x}, {&down_, request.target.y}}) {
        if (std::isnan(target)) continue;
        request.byPage ? axis->scrollToPage(toInt(target), request.seconds) : axis->scrollTo(target, request.seconds);
    }
    // Dragging on would undo it.
    finger_.reset();
    // An axis that just got a target is no longer held and ignores this. One that was held without
    // a target settles instead of staying held.
    for (Axis* axis : {&across_, &down_})
        axis->release(0);
    if (std::exchange(dragged_, nullptr)) dispatchEventWith(END_INTERACTION);
}

void ScrollPane::advanceTime(double seconds) {
    across_.advance(seconds);
    down_.advance(seconds);
    report();
}

void ScrollPane::report(bool evenIfUnmoved) {
    // Keeps the pane alive through the listeners, which may drop the last other reference to it.
    const Ref<ScrollPane> self = this;
    const Point offset{-across_.position(), -down_.position()};
    const bool moved = viewPort_->position() != offset;
    viewPort_->setPosition(offset);
    // Hidden while the content covers the whole pane, and shown again when, say, a pull beyond the
    // edge uncovers a strip.
    if (background_ && autoHideBackground_)
        background_->setVisible(viewPort_->bounds().intersected(localBounds()) != localBounds());
    if (moved || evenIfUnmoved) dispatchEventWith(SCROLL);

    if (across_.isMoving() || down_.isMoving()) {
        // The clock is remembered so that the pane is later removed from the same one it was added
        // to.
        if (!clock_) clock_ = mainClock();
        return clock_->add(self);
    }
    if (clock_) clock_->remove(self);
    // Sent once for each scroll, and not while a finger still drags. The flag is cleared first, so
    // a listener that scrolls again starts a new round.
    if (!dragged_ && std::exchange(scrolling_, false)) dispatchEventWith(SCROLL_COMPLETE);
}

bool ScrollPane::follows(const Axis& axis) const {
    if (axis.policy != Policy::Auto) return axis.policy == Policy::On;
    // Automatic scrolling needs at least one unit of range and goes only the way the layout grows.
    // Without a layout, both directions will do.
    return axis.max() >= 1 && (!layout() || layout()->isHorizontal() == (&axis == &across_));
}

void ScrollPane::onTouch(TouchEvent& event) {
    Touch* touch = event.touches().empty() ? nullptr : event.touches().front().get();
    if (!touch || !touch->isTouching(*this)) return;

    // The first finger keeps the pane until it lifts, and others are ignored meanwhile. Pressing
    // stops a fast glide at once, while a slow one runs on until a drag begins.
    if (touch->phase() == TouchPhase::Began && !finger_) {
        finger_ = touch;
        for (Axis* axis : {&across_, &down_})
            if (axis->isGlidingFast()) axis->grab();
    }
    if (finger_ != touch) return;
    if (touch->phase() == TouchPhase::Moved) dragged_ ? drag(*touch) : beginDrag(*touch);
    if (touch->phase() != TouchPhase::Ended) return;
    // The last stretch of the finger counts towards both the position and the speed of the throw.
    if (dragged_) drag(*touch);
    letGo(touch->isCancelled() ? 0 : dragVelocity());
}

void ScrollPane::beginDrag(Touch& touch) {
    const Point way = touch.position() - touch.startPosition();
    if (std::max(std::abs(way.x), std::abs(way.y)) < DRAG_THRESHOLD) return;
    contentSize();
    Axis& axis = std::abs(way.x) > std::abs(way.y) ? across_ : down_;
    // The touch is claimed only for a direction that scrolls, so that otherwise another object can
    // still take it.
    if (!follows(axis) || !touch.claim(*this)) return;

    dragged_ = &axis;
    scrolling_ = true;
    samples_ = {{touch.timestamp(), 0}};
    axis.grab();
    dispatchEventWith(BEGIN_INTERACTION);
    // A listener may have ended the drag. Only the latest step is applied: after moves of 6 and 5
    // units the threshold of 10 is passed, and the content moves by 5.
    if (dragged_) drag(touch);
}

void ScrollPane::drag(const Touch& touch) {
    if (!follows(*dragged_)) return letGo();
    // Previous minus current, because content follows the finger while the position runs the other
    // way: from 200 up to 190 adds 10.
    const Point step = globalToLocal(touch.previousPosition()) - touch.getLocation(*this);
    const double distance = dragged_ == &across_ ? step.x : step.y;
    // A NaN added to the pull would stay in the position for the rest of the drag.
    if (!std::isfinite(distance)) return;
    samples_.push_back({touch.timestamp(), samples_.back().travelled + distance});
    // At least two samples remain, even after a long frame, so that there is a span to take a
    // speed from.
    while (samples_.size() > 2 && samples_.front().time < touch.timestamp() - THROW_SECONDS)
        samples_.pop_front();
    dragged_->dragBy(distance);
    report();
}

double ScrollPane::dragVelocity() const {
    const double seconds = dragged_ ? samples_.back().time - samples_.front().time : 0;
    return seconds > 0 ? (samples_.back().travelled - samples_.front().travelled) / seconds : 0;
}

void ScrollPane::letGo(double velocity) {
    if (!finger_ && !dragged_) return;
    finger_.reset();
    // Cleared before the event and the report, since report holds back the completion event during
    // a drag.
    const Axis* dragged = std::exchange(dragged_, nullptr);
    for (Axis* axis : {&across_, &down_})
        axis->release(axis == dragged ? velocity : 0);
    if (dragged) dispatchEventWith(END_INTERACTION);
    report();
}

void ScrollPane::onWheel(MouseEvent& event) {
    contentSize();
    if (!follows(down_) || snapToPages_ || dragged_) return;
    event.stopPropagation();
    // Counted from the destination, so that quick notches add up: in a pane 500 high each adds 70,
    // and a second one during the animation aims 140 from the start, within the range.
    scrollToPosition(NaN, down_.destination() + event.notches() * WHEEL_STEP * localBounds().height, WHEEL_SECONDS);
}

void ScrollPane::drawContent(Painter& painter) {
    if (!clipContent_) return Container::drawContent(painter);
    painter.clipped(localBounds(), [&] { Container::drawContent(painter); });
}

DisplayObject* ScrollPane::hitContent(Point point) {
    // Clipped content still reaches beyond the pane, but what is not drawn there takes no touch.
    if (clipContent_ && !localBounds().contains(point)) return nullptr;
    DisplayObject* hit = Control::hitContent(point);
    // The press that stops a list is not meant for the item that happens to be passing.
    return hit && (across_.isGlidingFast() || down_.isGlidingFast()) ? this : hit;
}

}
