/*
 * Shows a button in one of its states and turns touches into presses. The setters for the
 * textures, the scale, the alpha and the enabled state store their value and call `refresh`, which
 * derives the whole look from the fields, so no step depends on the look before it. Touches pass
 * through `followPress`, whose answer goes to `setDown` and, for a completed press, out as an
 * event.
 */
#include "stage/display/Button.h"

#include "stage/Describing.h"
#include "stage/display/Image.h"
#include "stage/input/Touch.h"
#include "stage/text/TextLabel.h"

namespace stage::display {

void Button::describe(Describe<Button>& type) {
    using B = Button;
    type.base<Container>()
        .constructor<Ref<Texture>, std::string, Ref<Texture>>()
        .property("upState", &B::upState, &B::setUpState)
        .property("downState", &B::downState, &B::setDownState)
        .property("text", &B::text, &B::setText)
        .property("scaleWhenDown", &B::scaleWhenDown, &B::setScaleWhenDown)
        .property("alphaWhenDisabled", &B::alphaWhenDisabled, &B::setAlphaWhenDisabled)
        .property("enabled", &B::enabled, &B::setEnabled);
}

Button::Button(Ref<Texture> upState, std::string text, Ref<Texture> downState)
    : upState_(std::move(upState)), downState_(std::move(downState)), contents_(make<Container>()),
      picture_(make<Image>()), text_(TextLabel::forControl(std::move(text))) {
    // The text fills the button, and is centred in it.
    text_->setAutoSize(text::AutoSize::None);
    contents_->setTouchable(false);
    contents_->insert(picture_);
    contents_->insert(text_);
    insert(contents_);
    addEventListener(TouchEvent::TOUCH, {this, &Button::onTouch});
    // Needs the picture, the text and their container to exist, so it comes last.
    refresh();
}

void Button::setUpState(Ref<Texture> texture) {
    upState_ = std::move(texture);
    refresh();
}

void Button::setDownState(Ref<Texture> texture) {
    downState_ = std::move(texture);
    refresh();
}

const std::string& Button::text() const {
    return text_->text();
}

void Button::setText(std::string_view text) {
    text_->setText(text);
}

void Button::setScaleWhenDown(double scale) {
    scaleWhenDown_ = scale;
    refresh();
}

void Button::setAlphaWhenDisabled(double alpha) {
    alphaWhenDisabled_ = alpha;
    refresh();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Drops a press under way without `setDown`, as the refresh below is due anyway. Enabled
    // again, the button shows up, not down.
    if (!enabled) down_ = false;
    refresh();
}

void Button::setDown(bool down) {
    // Refreshes only when the state really changes.
    if (std::exchange(down_, down) != down) refresh();
}

Rect Button::localBounds() const {
    // Measured from the up state even while the down state shows, so the size does not change
    // under the finger.
    return upState_ ? Rect{0, 0, upState_->frame().width, upState_->frame().height} : Rect{};
}

void Button::refresh() {
    const Rect box = localBounds();
    // A down texture replaces the shrinking; the two are not combined.
    const bool shrinks = down_ && !downState_;
    picture_->setTexture(down_ && downState_ ? downState_ : upState_);
    text_->setSize(box.width, box.height);
    // Shrunk about the middle of the up state.
    const double scale = shrinks ? scaleWhenDown_ : 1;
    contents_->setScale(scale);
    // Half of the lost size goes to each side: 200 by 100 at a scale of 0.9 is moved by 10 and 5.
    contents_->setPosition(box.width * (1 - scale) / 2, box.height * (1 - scale) / 2);
    contents_->setAlpha(enabled_ ? 1 : alphaWhenDisabled_);
}

DisplayObject* Button::hitContent(Point point) {
    // Tests the full box, not the shrunk contents. A button 100 wide at 0.9 is drawn from 5 to 95,
    // yet a finger at 2 still holds it and does not make it flicker.
    return enabled_ && localBounds().contains(point) ? this : nullptr;
}

void Button::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const std::optional<input::PressChange> change = input::followPress(event, *this, down_);
    if (!change) return;
    // The look is settled before the event goes out, as a listener may disable the button or
    // change its textures.
    setDown(change->down);
    if (change->pressed) dispatchEventWith(Event::TRIGGERED);
}

}
