/*
 * Switches between named clips, keeping one current to which playback, time, bounds and drawing
 * are passed. map() fills the table and picks the first clip, setState() moves the choice, and
 * makeCurrent() moves the "complete" listener with it. Before the first map() there is no current
 * clip, and playback calls do nothing.
 */
#include "game/locations/animations/StateImageClip.h"

#include "stage/display/FrameClip.h"

namespace game::locations {

void StateImageClip::describe(Describe<StateImageClip>& type) {
    type.base<Container, IAnimatable>().property("fps", &StateImageClip::fps, &StateImageClip::setFps);
}

void StateImageClip::map(std::string_view stateName, const Ref<FrameClip>& clip) {
    clips_[std::string(stateName)] = clip.get();
    insert(clip);
    if (current_) return;
    state_ = stateName;
    makeCurrent(*clip);
}

void StateImageClip::makeCurrent(FrameClip& clip) {
    if (current_) current_->removeEventListener(stage::Event::COMPLETE, {this, &StateImageClip::onClipComplete});
    current_ = &clip;
    if (!clip.loop()) clip.addEventListener(stage::Event::COMPLETE, {this, &StateImageClip::onClipComplete});
}

std::vector<std::string> StateImageClip::states() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_)
        names.push_back(name);
    return names;
}

void StateImageClip::setState(std::string_view value, bool startOver) {
    if (value == state_) return;
    // The name is recorded even when no clip bears it, so state() can differ from the name of the
    // clip on show.
    previous_ = std::exchange(state_, std::string(value));
    const auto found = clips_.find(state_);
    if (found == clips_.end()) return;

    // Read before makeCurrent() replaces the clip. current_ is set by now, since a name can be
    // found only after map().
    const int phase = current_->currentFrame();
    makeCurrent(*found->second);
    const bool atEnd = current_->currentFrame() == current_->numFrames() - 1;
    // Coming from frame 7, a looping clip of 12 frames goes on at 7, while one of 5 keeps its own
    // frame. A one-shot clip rewinds just when it stands on its last frame, whatever startOver
    // says.
    if (current_->loop() ? startOver : atEnd)
        current_->setCurrentFrame(0);
    else if (current_->loop() && phase < current_->numFrames())
        current_->setCurrentFrame(phase);
}

void StateImageClip::resume() {
    for (const auto& [name, clip] : clips_)
        clip->play();
}

double StateImageClip::fps() const {
    return current_ ? current_->fps() : 0;
}

void StateImageClip::setFps(double fps) {
    if (current_) current_->setFps(fps);
}

void StateImageClip::play() {
    if (current_) current_->play();
}

void StateImageClip::pause() {
    if (current_) current_->pause();
}

void StateImageClip::stop() {
    if (current_) current_->stop();
}

void StateImageClip::advanceTime(double time) {
    if (current_) current_->advanceTime(time);
}

Rect StateImageClip::boundsUnder(const stage::Matrix& transform) const {
    return current_ ? current_->boundsUnder(current_->matrix().then(transform)) : transform.mapBounds({});
}

void StateImageClip::drawContent(stage::Painter& painter) {
    if (current_) current_->paint(painter);
}

void StateImageClip::onClipComplete() {
    // Rewound before the event goes out, because a listener may call setState() and so change
    // current_.
    current_->setCurrentFrame(0);
    dispatchEventWith(stage::Event::COMPLETE);
}

}
