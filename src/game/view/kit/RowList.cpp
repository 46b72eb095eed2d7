/*
 * Runs queued building steps a few per frame on a clock, and stacks finished rows so that a
 * surrounding scroll pane learns their height.
 */
#include "game/view/kit/RowList.h"

#include "game/view/utils/LayoutSupport.h"

namespace game::view {

void StagedFill::start(Listener<> done) {
    done_ = std::move(done);
    clock_->add(this);
}

void StagedFill::cancel() {
    steps_.clear();
    done_ = nullptr;
    clock_->remove(this);
}

void StagedFill::advanceTime(double) {
    if (done_ && steps_.execute(stepsPerFrame_)) return;
    // Copied first, since cancel() clears `done_`; the follow-up is then free to start another
    // fill.
    const Listener<> done = done_;
    cancel();
    done();
}

void stackRows(SpriteBox& box, double gap, std::string_view hAlign) {
    VerticalLayoutSupport column(gap, hAlign, AlignLayout::NONE);
    column.validate(box);
    box.setContentHeight(column.lastCalculatedHeight());
    // Only the nearest pane is told, and only after the new height is set.
    for (Container* around = box.parent(); around; around = around->parent())
        if (ScrollPane* pane = as<ScrollPane>(around)) return pane->readjustLayout();
}

}
