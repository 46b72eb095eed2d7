/*
 * Keeps a label and at most one skin for each state as children, and answers touches by switching
 * which skin is visible. A touch runs through onTouch to setDown and on to showState, which
 * changes visibility only. A new skin or padding also invalidates the layout, and arrange then
 * sizes the skins and centres the label.
 */
#include "stage/controls/Button.h"

#include "stage/Describing.h"
#include "stage/input/Touch.h"
#include "stage/text/TextLabel.h"

#include <cmath>

namespace stage::controls {

void Button::describe(Describe<Button>& type) {
    using B = Button;
    type.base<Control>()
        .property("label", &B::label, &B::setLabel)
        .property("padding", &B::padding, &B::setPadding)
        .property("defaultSkin", &B::defaultSkin, &B::setDefaultSkin)
        .property("downSkin", &B::downSkin, &B::setDownSkin)
        .property("disabledSkin", &B::disabledSkin, &B::setDisabledSkin)
        .property("isEnabled", &B::isEnabled, &B::setIsEnabled);
}

Button::Button() : label_(TextLabel::forControl()) {
    insert(label_);
    addEventListener(TouchEvent::TOUCH, {this, &Button::onTouch});
}

const std::string& Button::label() const {
    return label_->text();
}

void Button::setLabel(std::string_view text) {
    label_->setText(text);
}

void Button::setPadding(double padding) {
    padding_ = padding;
    invalidate();
}

void Button::setSkin(State state, Ref<DisplayObject> skin) {
    if (skins_[state]) skins_[state]->cutFromParent();
    skins_[state] = std::move(skin);
    if (const Ref<DisplayObject>& made = skins_[state]) {
        // Measured before arrange stretches it. Arrange takes the default skin's size from here,
        // as the skin itself would later answer with the stretched one.
        skinSizes_[state] = {made->width(), made->height()};
        made->setTouchable(false);
        // Going in at the label's index pushes the label up by one, so it stays drawn above the
        // skins.
        insertAt(made, getChildIndex(*label_));
    }
    showState();
    invalidate();
}

void Button::setIsEnabled(bool enabled) {
    enabled_ = enabled;
    // Otherwise the button would still count as pressed when it is enabled again.
    if (!enabled) down_ = false;
    showState();
}

void Button::setDown(bool down) {
    if (std::exchange(down_, down) != down) showState();
}

void Button::showState() {
    const State state = !enabled_ ? DISABLED : down_ ? DOWN : DEFAULT;
    const State shown = skins_[state] ? state : DEFAULT;
    for (int each = 0; each < STATES; ++each)
        if (skins_[each]) skins_[each]->setVisible(each == shown);
}

Point Button::arrange() {
    const Point own = skinSizes_[DEFAULT];
    // With a padding of 20, a label 100 wide and a default skin 120 wide, an unset width becomes
    // max(120, 140) = 140.
    const Point size{std::isnan(box().width) ? std::max(own.x, label_->width() + 2 * padding_) : box().width,
                     std::isnan(box().height) ? std::max(own.y, label_->height() + 2 * padding_) : box().height};
    // Hidden skins are stretched too, so that showState can reveal one at the right size.
    for (const Ref<DisplayObject>& skin : skins_) {
        if (!skin) continue;
        skin->setPosition(0, 0);
        skin->setWidth(size.x);
        skin->setHeight(size.y);
    }
    label_->setPosition((size.x - label_->width()) / 2, (size.y - label_->height()) / 2);
    return size;
}

DisplayObject* Button::hitContent(Point point) {
    return enabled_ ? Control::hitContent(point) : nullptr;
}

void Button::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const std::optional<input::PressChange> change = input::followPress(event, *this, down_);
    if (!change) return;
    // The state changes before the event goes out, so a listener finds the new one.
    setDown(change->down);
    if (change->pressed) dispatchEventWith(Event::TRIGGERED);
}

}
