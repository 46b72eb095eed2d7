#pragma once

#include "stage/controls/Control.h"
#include "stage/controls/ItemLayouts.h"

namespace stage::controls {

/// Places its children by its layout. Without one they stay where they are put.
class LayoutPanel : public Control {
public:
    static void describe(Describe<LayoutPanel>& type);

    const Ref<ItemLayout>& layout() const { return layout_; }
    void setLayout(Ref<ItemLayout> layout);

    /// The room to lay out in along a side that follows the content.
    void setRoom(Point room);

protected:
    Point arrange() override;
    /// The gaps between children take no touches.
    DisplayObject* hitContent(Point point) override;

private:
    Ref<ItemLayout> layout_;
    Point room_{NaN, NaN};
};

}
