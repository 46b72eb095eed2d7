#pragma once

#include "stage/display/Container.h"

namespace stage::display {

/// The frame rate and the draw calls, in a corner over everything on the stage, for those who develop the game.
/// It counts the frames that the engine reports and writes its text twice a second.
class Statistics : public Container {
public:
    static void describe(Describe<Statistics>& type);

    static constexpr double UPDATE_SECONDS = 0.5;

    Statistics();

    /// One frame has passed; `drawCalls` is what the last one drew with.
    void onFrame(double seconds, int drawCalls);

    const std::string& text() const;

private:
    Ref<text::TextLabel> label_;
    double elapsed_ = 0;
    int frames_ = 0;
};

}
