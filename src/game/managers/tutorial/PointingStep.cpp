#include "game/managers/tutorial/PointingStep.h"

#include "game/managers/screens/ScreenManager.h"
#include "game/modules/skeletons/SkeletonFactory.h"
#include "game/view/layers/ILayers.h"
#include "game/view/screens/main/MainScreenView.h"
#include "game/view/tutorial/TutorialView.h"
#include "game/view/windows/WindowMediator.h"
#include "stage/Engine.h"

namespace game::managers {

namespace {

constexpr const char* HAND = "step0";
constexpr double FADE_SECONDS = 0.15;

bool isWithin(const DisplayObject* object, const DisplayObject& whole) {
    while (object && object != &whole)
        object = object->parent();
    return object;
}

}

void PointingStep::describe(Describe<PointingStep>& type) {
    type.base<TutorialStep, IAnimatable>()
        .inject("skeletons", &PointingStep::skeletons_)
        .inject("layers", &PointingStep::layers_)
        .inject("juggler", &PointingStep::juggler_)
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
        overlay_->setIncludeInParentBounds(false);
    }
    return overlay_;
}

void PointingStep::prepare() {
    hide();
    if (coversStage()) layers_->getLayer(LayerIndex::TUTORIAL).add(overlay_);
    juggler_->add(this);
}

void PointingStep::point(const std::string& animation) {
    prepare();
    overlay_->setVisible(true);
    overlay_->setAlpha(0);
    hand_->play(animation);
}

void PointingStep::hide() {
    overlay()->setVisible(false);
    hand_->stop();
}

void PointingStep::cleanUp() {
    if (!overlay_) return;
    juggler_->remove(this);
    overlay_->cutFromParent();
}

void PointingStep::advanceTime(double seconds) {
    if (!hand_->isPlaying()) return;
    hand_->advanceTime(seconds);
    const double change = (aim() ? seconds : -seconds) / FADE_SECONDS;
    overlay_->setAlpha(std::clamp(overlay_->alpha() + change, 0.0, 1.0));
}

bool PointingStep::aim() {
    const DisplayObject* target = control();
    if (!target || !target->stage() || !hand_->stage()) return false;
    const Point centre = target->localToGlobal(target->localBounds().center());
    hand_->setPosition(hand_->parent()->globalToLocal(centre));
    return isWithin(Engine::current().hitTest(centre), *target);
}

MainScreenView& PointingStep::mainScreen() const {
    return cast<MainScreenView>(*screens_->getView(ScreenId::MAIN));
}

DisplayObject* PointingStep::inWindow(const WindowId& id, std::string_view path) const {
    return windows_->isOpen(id) ? windows_->getWindow(id)->getContentElement(path) : nullptr;
}

}
