#pragma once

#include "game/configurations/Configuration.h"

namespace game::configurations {

/// Sets the frame rate.
class StageConfiguration : public IConfigurable {
public:
    static void describe(Describe<StageConfiguration>& type);

    void config(IContext& context) override;

private:
    Weak<Configuration> configuration_;
    Weak<Engine> engine_;
};

/// Tells the bus of the first drawing context, in the frame after the start, and of each one that replaces a lost one.
class GpuStageConfiguration : public IConfigurable {
public:
    static void describe(Describe<GpuStageConfiguration>& type);

    static constexpr std::string_view CONTEXT_CREATE = "gpuContextCreate";

    void config(IContext& context) override;

private:
    void announce() { dispatcher_->dispatchEventWith(CONTEXT_CREATE); }

    Weak<Engine> engine_;
    Weak<IDispatcher> dispatcher_;
    Weak<IEventCommandMap> commands_;
};

/// Hears every resize of the window. The stages follow the window by themselves; a phone that turns may settle a frame
/// late, so there the game's stage hears of each resize once more, at the next frame.
class OrientationConfiguration : public IConfigurable {
public:
    static void describe(Describe<OrientationConfiguration>& type);

    void config(IContext& context) override;

private:
    void onResize();
    void resizeAgain();

    Weak<Engine> engine_;
};

}
