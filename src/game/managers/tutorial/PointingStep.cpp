/*
 * Shows an animated hand on an overlay for a tutorial step. Both are built on first use and kept
 * between runs. `prepare` puts the step on the juggler, whose ticks reach the hand through
 * `advanceTime`, and `cleanUp` takes it off again.
 */
#include "game/managers/tutorial/PointingStep.h"

#include "game/extensions/GpuStageExtension.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/skeletons/SkeletonFactory.h"
#include "game/view/layers/ILayers.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/tutorial/TutorialView.h"

namespace game::managers {

namespace {

constexpr const char* HAND = "step0";

}

void PointingStep::describe(Describe<PointingStep>& type) {
    type.base<TutorialStep, IAnimatable>()
        .inject("skeletons", &PointingStep::skeletons_)
        .inject("layers", &PointingStep::layers_)
        .inject("juggler", &PointingStep::juggler_, extensions::GpuStageExtension::GAME_JUGGLER)
        .inject("windows", &PointingStep::windows_);
}

PointingStep::PointingStep() = default;
PointingStep::~PointingStep() = default;

stage::Armature& PointingStep::hand() {
    if (!hand_) {
        hand_ = skeletons_->buildFastFigure(HAND);
        hand_->setName("tutorialHand");
    }
    return *hand_;
}

const Ref<TutorialView>& PointingStep::overlay() {
    if (!overlay_) {
        overlay_ = make<TutorialView>(&hand(), coversStage());
        overlay_->setTouchable(false);
        overlay_->setIncludeInParentBounds(inParentBounds());
    }
    return overlay_;
}

void PointingStep::prepare() {
    // This also builds the overlay and the hand, so the lines below, `point` and `advanceTime` can
    // use the members directly.
    hide();
    if (coversStage()) layers_->getLayer(LayerIndex::TUTORIAL).add(overlay_);
    juggler_->add(this);
}

void PointingStep::point(const std::string& animation) {
    prepare();
    // `prepare` has just hidden the overlay, so it is shown only after that call.
    overlay_->setVisible(true);
    hand_->play(animation);
}

void PointingStep::hide() {
    overlay()->setVisible(false);
    // `hand_` is set by now, since `overlay()` makes the hand along with the canvas.
    hand_->stop();
}

void PointingStep::cleanUp() {
    // Without an overlay `prepare` has never run, so there is nothing to undo.
    if (!overlay_) return;
    juggler_->remove(this);
    // The next run hides it again, where it has to wait.
    overlay_->setVisible(true);
    overlay_->cutFromParent();
}

void PointingStep::advanceTime(double seconds) {
    hand_->advanceTime(seconds);
}

// The main screen must already be mapped, and to a `MainScreenView`.
MainScreenView& PointingStep::mainScreen() const {
    return cast<MainScreenView>(*screens_->getView(ScreenId::MAIN));
}

}
