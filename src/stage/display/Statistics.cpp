/*
 * Shows the frame rate and the draw calls on a translucent panel. Frames and seconds add up
 * between updates, then become text and are cleared together.
 */
#include "stage/display/Statistics.h"

#include "stage/Describing.h"
#include "stage/display/SolidRect.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLabel.h"

namespace stage::display {

namespace {

constexpr double WIDTH = 110, HEIGHT = 44, FONT_SIZE = 16;
constexpr uint32_t BACKGROUND = 0x102A3A, FOREGROUND = 0xFFECC3;
constexpr double BACKGROUND_ALPHA = 0.8;

}

void Statistics::describe(Describe<Statistics>& type) {
    type.base<Container>();
}

Statistics::Statistics() {
    setName("statistics");
    setTouchable(false);
    emplace<SolidRect>(WIDTH, HEIGHT, BACKGROUND).setAlpha(BACKGROUND_ALPHA);
    label_ = make<text::TextLabel>(WIDTH, HEIGHT, "FPS: -\nDRW: -", std::string(text::FontLibrary::DEFAULT), FONT_SIZE,
                                   FOREGROUND);
    label_->setHAlign(Align::Left);
    insert(label_);
}

void Statistics::onFrame(double seconds, int drawCalls) {
    ++frames_;
    elapsed_ += seconds;
    // Returning early keeps the divisor at `UPDATE_SECONDS` or more, so it is never zero. 30
    // frames in 0.5 seconds read as 60; the draw calls are the latest number reported, not a mean.
    if (elapsed_ < UPDATE_SECONDS) return;
    label_->setText("FPS: " + toFixed(frames_ / elapsed_, 0) + "\nDRW: " + std::to_string(drawCalls));
    frames_ = 0;
    elapsed_ = 0;
}

const std::string& Statistics::text() const {
    return label_->text();
}

}
