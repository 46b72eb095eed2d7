/*
 * Runs two short effects for a new arrival on the juggler's ticks: a vertical stretch that
 * settles, and a dial that counts down. Each changes its state by the time passed, updates the
 * display and disposes of itself at the end. The dial needs `setTime` before the first tick, as a
 * countdown of zero completes at once.
 */
#include "game/locations/components/Arrival.h"

#include "game/locations/Location.h"
#include "game/locations/animations/Animation.h"
#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/animations/LayerViewer.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/locations/mediators/LocationObject.h"
#include "game/locations/support/LocationConverter.h"
#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/view/kit/Elements.h"
#include "stage/display/FrameClip.h"

namespace game::locations {

namespace {

constexpr double SPAWN_SCALE = 2;
constexpr double SETTLING_PER_SECOND = 5;

}

void SpawnAnimationComponent::describe(Describe<SpawnAnimationComponent>& type) {
    type.base<LocationObjectComponent, IAnimatable>().inject("juggler", &SpawnAnimationComponent::juggler_);
}

void SpawnAnimationComponent::initialize() {
    // With nothing to stretch it ends before joining the juggler.
    if (!locationObject().animation().component()) return dispose();
    // Stretched before the first tick, so the unit is not seen at normal height first.
    stretch(SPAWN_SCALE);
    join(*juggler_);
}

void SpawnAnimationComponent::advanceTime(double time) {
    // From 2, a tick of 0.1 seconds gives 1.5, and the whole drop takes 0.2. The clamp lands on
    // exactly 1, which the comparison below relies on.
    stretch(std::max(1.0, scale_ - SETTLING_PER_SECOND * time));
    if (scale_ == 1) dispose();
}

void SpawnAnimationComponent::stretch(double scale) {
    // Stored even if the animation component has gone, so that the effect still runs to its end.
    scale_ = scale;
    if (const AnimationComponent* look = locationObject().animation().component())
        for (const Ref<LayerViewer>& layer : look->layers())
            if (layer->layerName() != LocationLayer::SHADOW) layer->setScaleY(scale);
}

void DeployTimerComponent::describe(Describe<DeployTimerComponent>& type) {
    type.base<LocationObjectComponent, IAnimatable>()
        .inject("juggler", &DeployTimerComponent::juggler_)
        .inject("location", &DeployTimerComponent::location_)
        .inject("builder", &DeployTimerComponent::builder_);
}

void DeployTimerComponent::setTime(int remainingTime, int totalTime, int ownerId) {
    remainingTime_ = remainingTime / MILLISECONDS;
    totalTime_ = totalTime / MILLISECONDS;
    ownerId_ = ownerId;
    // The times are already stored, so a second call corrects the countdown but keeps the dial and
    // its colour. With no time left no dial is built, yet the next tick still announces
    // "complete".
    if (remainingTime <= 0 || dial_) return;

    const bool isUsers = ownerId_ == location_->userId();
    dial_ = builder_->createByLayout(isUsers ? LayoutEmbeds::BLUE_DEPLOY_TIMER : LayoutEmbeds::RED_DEPLOY_TIMER);
    progress_ = Elements(dial_).get<FrameClip>("progress");
    follow(dial_, locationObject().layerProvider().ui());
    showProgress();
}

void DeployTimerComponent::advanceTime(double time) {
    remainingTime_ -= time;
    showProgress();
    if (remainingTime_ > 0) return;
    // Announced before disposal, because `deinitialize` clears the dial, the times and the owner.
    dispatchEventWith(Event::COMPLETE);
    dispose();
}

void DeployTimerComponent::showProgress() {
    if (!progress_) return;
    // With 1 of 4 seconds left the progress is 0.75, which is frame 15 of a clip of 21. The clamp
    // keeps the frame within the clip when the time runs below zero or exceeds the total, and a
    // total of zero shows the first frame.
    const double progress = totalTime_ > 0 ? std::clamp(1 - remainingTime_ / totalTime_, 0.0, 1.0) : 0;
    progress_->setCurrentFrame(toInt((progress_->numFrames() - 1) * progress));
}

void DeployTimerComponent::deinitialize() {
    // Emptying `dial_` also lets a later `setTime` build a new dial, since it returns early while
    // one is held.
    builder_->disposeLayout(std::exchange(dial_, nullptr));
    progress_.reset();
    remainingTime_ = totalTime_ = 0;
    ownerId_ = 0;
}

}
