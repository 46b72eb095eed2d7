/*
 * Turns elapsed time into a choice of texture. `advanceTime` moves a fractional playhead, counted
 * in frames, and `showPlayhead` maps it to a whole frame and swaps the texture inherited from
 * `Image`.
 */
#include "stage/display/FrameClip.h"

#include "stage/Describing.h"

#include <algorithm>
#include <cmath>

namespace stage::display {

void FrameClip::describe(Describe<FrameClip>& type) {
    type.base<Image, IAnimatable>()
        .constructor<Frames, double>()
        .property("fps", &FrameClip::fps, &FrameClip::setFps)
        .property("loop", &FrameClip::loop, &FrameClip::setLoop)
        .property("currentFrame", &FrameClip::currentFrame, &FrameClip::setCurrentFrame);
}

FrameClip::FrameClip(Frames frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)) {
    setFps(fps);
}

void FrameClip::setCurrentFrame(int frame) {
    // With no frames the upper limit is -1, and the outer `max` brings it back to 0.
    playhead_ = std::max(0, std::min(frame, numFrames() - 1));
    showPlayhead();
}

void FrameClip::setFps(double fps) {
    // The negated test also catches NaN. A throw leaves the old rate in place.
    if (!(fps > 0) || std::isinf(fps)) throw ArgumentError("Invalid fps: " + toText(fps));
    fps_ = fps;
}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

void FrameClip::advanceTime(double seconds) {
    if (!isPlaying() || frames_.empty() || !(seconds > 0)) return;
    // The nudge keeps a rounding error from holding a frame back.
    playhead_ += seconds * fps_ + 1e-9;
    const bool ended = playhead_ >= numFrames();
    // With 4 frames at 12 fps, 0.1 seconds from 3.5 gives 4.7, which loops to 0.7. A step spanning
    // several runs still sends one event.
    if (ended) playhead_ = loop_ ? std::fmod(playhead_, numFrames()) : numFrames();
    showPlayhead();
    // Comes last, so a listener that moves the playhead is not overwritten.
    if (ended) dispatchEventWith(Event::COMPLETE);
}

void FrameClip::showPlayhead() {
    if (frames_.empty()) return;
    // A finished clip's playhead equals the frame count, so it is held to the last index.
    const int frame = std::min(toInt(playhead_), numFrames() - 1);
    if (std::exchange(frame_, frame) != frame) setTexture(frames_[static_cast<size_t>(frame)]);
}

}
