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

class WindowId;

/// A step that shows the hand. The hand's animations are drawn around its origin, which follows the control itself, so
/// no layout can move away from under it. The overlay fades while a touch there would not reach the control.
class PointingStep : public TutorialStep, public IAnimatable {
public:
    static void describe(Describe<PointingStep>& type);

    PointingStep();
    ~PointingStep() override;

    void advanceTime(double seconds) override;

protected:
    /// What the hand points at; null while there is none. It is asked every frame.
    virtual DisplayObject* control() const = 0;
    void cleanUp() override;

    /// Made on the first request, and kept.
    stage::Armature& hand();
    /// The canvas that holds the hand. It takes no touches and no room, and fits itself to the stage on its layer.
    const Ref<TutorialView>& overlay();
    /// Whether the overlay is for the tutorial's layer, or for a page that is scaled already.
    virtual bool coversStage() const { return true; }

    /// Plays the animation from its beginning. An overlay that is not for the layer is the step's to place.
    void point(const std::string& animation);
    /// Puts the overlay and the step where `point` does, with nothing shown yet.
    void prepare();
    void hide();

    MainScreenView& mainScreen() const;
    /// An element of a window's content; null while the window is not open.
    DisplayObject* inWindow(const WindowId& id, std::string_view path) const;

    Weak<WindowsManager> windows_;

private:
    /// Answers whether a touch would reach the control.
    bool aim();

    Weak<ISkeletonFactory> skeletons_;
    Weak<ILayers> layers_;
    Weak<Juggler> juggler_;
    Ref<stage::Armature> hand_;
    Ref<TutorialView> overlay_;
};

}
