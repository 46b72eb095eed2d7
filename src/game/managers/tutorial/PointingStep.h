#pragma once

#include "game/managers/tutorial/TutorialStep.h"
#include "stage/animation/Juggler.h"

namespace game::modules {
class ISkeletonFactory;
}

namespace game::view {
class ILayers;
class MainScreenView;
class TutorialView;
}

namespace game::managers {

/// A step that shows the hand. Each of the hand's animations brings it over the control that the step points at. The
/// step is on the game's clock, which a battle's pause does not stop, while it shows or prepares its hint.
class PointingStep : public TutorialStep, public IAnimatable {
public:
    static void describe(Describe<PointingStep>& type);

    PointingStep();
    ~PointingStep() override;

    void advanceTime(double seconds) override;

protected:
    void cleanUp() override;

    /// Made on the first request, and kept.
    stage::Armature& hand();
    /// The canvas that holds the hand. It takes no touches, and fits itself to the stage on its layer.
    const Ref<TutorialView>& overlay();
    /// Whether the overlay is for the tutorial's layer, or for a page that is scaled already.
    virtual bool coversStage() const { return true; }
    /// Whether the overlay counts in the bounds of what holds it. One in a scrolled box must not stretch its area.
    virtual bool inParentBounds() const { return true; }
    bool hasOverlay() const { return overlay_ != nullptr; }

    /// Plays the animation from its beginning. An overlay that is not for the layer is the step's to place.
    void point(const std::string& animation);
    /// Puts the overlay and the step where `point` does, with nothing shown yet.
    void prepare();
    void hide();

    MainScreenView& mainScreen() const;

    Weak<WindowsManager> windows_;

private:
    Weak<ISkeletonFactory> skeletons_;
    Weak<ILayers> layers_;
    Weak<Juggler> juggler_;
    Ref<stage::Armature> hand_;
    Ref<TutorialView> overlay_;
};

}
