/*
 * Adds a stretched background to the layout panel, kept as its rearmost child.
 */
#include "stage/controls/Panel.h"

#include "stage/Describing.h"

#include <cmath>

namespace stage::controls {

void Panel::describe(Describe<Panel>& type) {
    type.base<LayoutPanel>().property("backgroundSkin", &Panel::backgroundSkin, &Panel::setBackgroundSkin);
}

void Panel::setBackgroundSkin(Ref<DisplayObject> skin) {
    if (backgroundSkin_) backgroundSkin_->cutFromParent();
    backgroundSkin_ = std::move(skin);
    if (!backgroundSkin_) return;
    // Left in the layout, the background would be placed like an item and count towards the
    // content size that it is itself stretched to.
    backgroundSkin_->setIncludeInLayout(false);
    backgroundSkin_->setTouchable(false);
    insertAt(backgroundSkin_, 0);
}

Point Panel::arrange() {
    // The content comes first, because a side without a set size takes its length from it.
    const Point content = LayoutPanel::arrange();
    if (backgroundSkin_) {
        backgroundSkin_->setPosition(0, 0);
        backgroundSkin_->setWidth(std::isnan(box().width) ? content.x : box().width);
        backgroundSkin_->setHeight(std::isnan(box().height) ? content.y : box().height);
    }
    return content;
}

}
