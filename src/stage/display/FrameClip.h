#pragma once

#include "stage/animation/Juggler.h"
#include "stage/display/Image.h"

namespace stage::display {

/// An image that steps through frames while it is on a clock. It is playing and looping from the start.
///
/// "complete" fires at the end of each run. A clip that does not loop then rests on its last frame, still playing: it
/// runs again as soon as it is set to an earlier one.
class FrameClip : public Image, public IAnimatable {
public:
    using Frames = std::vector<Ref<Texture>>;

    static void describe(Describe<FrameClip>& type);

    explicit FrameClip(Frames frames = {}, double fps = 12);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    const Frames& frames() const { return frames_; }
    int currentFrame() const { return frame_; }
    /// Held within the frames that there are.
    void setCurrentFrame(int frame);

    double fps() const { return fps_; }
    void setFps(double fps);
    double totalTime() const { return numFrames() / fps_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses, on the first frame.
    void stop();
    bool isPlaying() const { return playing_ && !isComplete(); }
    bool isComplete() const { return !loop_ && playhead_ >= numFrames(); }

    void advanceTime(double seconds) override;

private:
    void showPlayhead();

    Frames frames_;
    double fps_ = 12;
    /// In frames.
    double playhead_ = 0;
    int frame_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

}
