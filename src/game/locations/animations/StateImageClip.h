#pragma once

#include "game/Prelude.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Container.h"

namespace game::locations {

/// Named clips, of which only the current one moves and is drawn. It dispatches "complete" each time the current clip,
/// if that does not loop, has run through; the clip then begins again.
class StateImageClip : public Container, public IAnimatable {
public:
    static void describe(Describe<StateImageClip>& type);

    /// The first clip becomes the current one.
    void map(std::string_view stateName, const Ref<FrameClip>& clip);
    std::vector<std::string> states() const;
    /// Null until a clip is mapped.
    FrameClip* current() const { return current_; }

    const std::string& state() const { return state_; }
    const std::string& previous() const { return previous_; }
    /// A name without a clip leaves the current one running. A looping clip takes up the frame at which the last one
    /// was, so that a walker who turns keeps in step.
    void setState(std::string_view value, bool startOver = false);
    /// Every clip plays on from its frame, those of the other states too.
    void resume();

    double fps() const;
    void setFps(double fps);
    void play();
    void pause();
    void stop();
    void advanceTime(double time) override;

    Rect localBounds() const override { return boundsUnder({}); }
    Rect boundsUnder(const stage::Matrix& transform) const override;

protected:
    void drawContent(stage::Painter& painter) override;

private:
    /// Only the current one-shot clip is heard.
    void makeCurrent(FrameClip& clip);
    void onClipComplete();

    /// The clips are children too, and owned as such.
    std::map<std::string, FrameClip*, std::less<>> clips_;
    FrameClip* current_ = nullptr;
    std::string state_, previous_;
};

}
