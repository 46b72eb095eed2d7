#pragma once

#include "stage/controls/LayoutPanel.h"

namespace stage::controls {

/// A `LayoutPanel` on a background that stretches to whatever room the panel takes. The background takes no room and
/// no touches.
class Panel : public LayoutPanel {
public:
    static void describe(Describe<Panel>& type);

    const Ref<DisplayObject>& backgroundSkin() const { return backgroundSkin_; }
    void setBackgroundSkin(Ref<DisplayObject> skin);

protected:
    Point arrange() override;

private:
    Ref<DisplayObject> backgroundSkin_;
};

}
