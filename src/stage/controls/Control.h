#pragma once

#include "stage/display/SizedContainer.h"

namespace stage::controls {

/// A box that lays out what is inside it. A side that was never set, or is NaN, follows the content.
///
/// After a change it lays out again by itself: before the frame is drawn, or sooner if it is measured. It notices
/// children that come and go, and labels, boxes and controls among them that resize. For any other change,
/// `invalidate`.
class Control : public SizedContainer {
public:
    static void describe(Describe<Control>& type);

    Control();

    void invalidate();
    /// Does now what would be done before the frame is drawn.
    void validate();

    Rect localBounds() const override;

protected:
    /// Places the content for the present `box`, and answers how much room it takes. Dispatches nothing.
    virtual Point arrange() = 0;
    /// Follows in `validate`; here events may be dispatched.
    virtual void commit() {}

    /// The room that the content takes, arranged first if need be.
    Point contentSize() const;

    void boxChanged() override { invalidate(); }
    void childrenChanged() override { invalidate(); }
    void enteredStage() override;
    DisplayObject* hitContent(Point point) override;

private:
    void schedule();
    void onScheduled();

    Point contentSize_;
    bool arranged_ = false;
    bool arranging_ = false;
    bool committed_ = false;
    bool scheduled_ = false;
};

}
