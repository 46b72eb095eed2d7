#include "host/Host.h"

#include "base/Log.h"
#include "host/Audio.h"
#include "host/Clock.h"
#include "host/Files.h"
#include "host/Network.h"
#include "host/Store.h"
#include "host/System.h"
#include "host/Window.h"
#include "host/Workers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

Host::Host(HostParts parts)
    : parts_(std::move(parts)), randomState_(parts_.randomSeed), lastFrameTime_(clock().now()),
      lastInputTime_(lastFrameTime_) {
    window().closeRequested.add({this, &Host::onCloseRequested});
    window().pointer.add({this, &Host::onPointer});
    window().wheel.add({this, &Host::onWheel});
    window().key.add({this, &Host::onKey});
    window().typed.add({this, &Host::onTyped});
}

Host::~Host() = default;

double Host::random() {
    // SplitMix64: unlike the standard distributions, it gives the same numbers with every standard library.
    uint64_t bits = randomState_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double Host::timeSinceLastInput() const {
    return clock().now() - lastInputTime_;
}

void Host::noteInput() {
    lastInputTime_ = clock().now();
}

void Host::setFrameRate(double framesPerSecond) {
    if (!std::isnan(framesPerSecond)) frameRate_ = std::clamp(framesPerSecond, 1.0, 1000.0);
}

void Host::runFrame() {
    entered();
    guarded([&] { window().poll(); });
    guarded([&] { system().poll(); });
    workers().poll();
    guarded([&] { polled(); });

    const double now = clock().now();
    const double seconds = (now - std::exchange(lastFrameTime_, now)) / 1000;
    guarded([&] { frame(seconds); });
}

void Host::drawFrame() {
    entered();
    if (!window().beginDrawing()) return;
    guarded([&] { draw(); });
    window().present();
}

}
