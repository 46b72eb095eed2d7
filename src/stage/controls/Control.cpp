/*
 * Lays out lazily, with one flag for a current arrangement and another for a finished commit. A
 * change clears both and books one callback before drawing; measuring or hit testing arranges
 * sooner, while commit waits for validate.
 */
#include "stage/controls/Control.h"

#include "base/ScopeExit.h"
#include "stage/Describing.h"
#include "stage/Engine.h"
#include "stage/display/Stage.h"

#include <cmath>

namespace stage::controls {

void Control::describe(Describe<Control>& type) {
    type.base<SizedContainer>();
}

Control::Control() {
    setSize(NaN, NaN);
}

void Control::invalidate() {
    // Changes that arrange itself makes may come back here through the change hooks, and must not
    // mark its work as stale.
    if (arranging_) return;
    committed_ = false;
    schedule();
    const bool followsContent = std::isnan(box().width) || std::isnan(box().height);
    // A second change before the next arrangement announces nothing, as arranged_ is already false
    // by then.
    if (std::exchange(arranged_, false) && followsContent) announceResize();
}

void Control::validate() {
    // Keeps the control alive should a listener in commit let go of it.
    const Ref<Control> self = this;
    contentSize();
    // Set before the call, so that an invalidate inside commit can clear it and book another pass.
    if (!std::exchange(committed_, true)) commit();
}

Point Control::contentSize() const {
    if (arranged_ || arranging_) return contentSize_;
    // Arranging late changes nothing that a caller could have seen.
    auto& self = const_cast<Control&>(*this);
    self.arranging_ = true;
    const ScopeExit done([&] { self.arranging_ = false; });
    self.contentSize_ = self.arrange();
    self.arranged_ = true;
    return contentSize_;
}

Rect Control::localBounds() const {
    const Point content = contentSize();
    return {0, 0, std::isnan(box().width) ? content.x : box().width,
            std::isnan(box().height) ? content.y : box().height};
}

void Control::enteredStage() {
    if (!committed_) schedule();
}

DisplayObject* Control::hitContent(Point point) {
    contentSize();
    return SizedContainer::hitContent(point);
}

void Control::schedule() {
    // Off the stage nothing is booked; enteredStage catches up on it.
    const Stage* shownOn = scheduled_ ? nullptr : stage();
    if (!shownOn) return;
    scheduled_ = true;
    shownOn->engine().beforeDrawing({this, &Control::onScheduled});
}

void Control::onScheduled() {
    scheduled_ = false;
    validate();
}

}
