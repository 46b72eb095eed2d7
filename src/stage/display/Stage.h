#pragma once

#include "stage/display/Container.h"

namespace stage::display {

/// The top of a display tree. Its units are the window's pixels, and it takes the touches that nothing else does.
/// It dispatches "enterFrame", "resize" and the keyboard's events.
class Stage : public Container {
public:
    static void describe(Describe<Stage>& type);

    explicit Stage(Engine& engine);

    Engine& engine() const { return *engine_; }
    int stageWidth() const;
    int stageHeight() const;

protected:
    DisplayObject* hitContent(Point point) override;

private:
    Weak<Engine> engine_;
};

/// Lies over the stage, for the loading view and the developer's tools. Touches that miss its children go through.
/// It also tells of the window, and dispatches the `MouseEvent`s.
class NativeStage final : public Stage {
public:
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// The data is whether the window now fills the screen.
    static constexpr std::string_view FULL_SCREEN = "fullScreen";
    static constexpr std::string_view MOUSE_LEAVE = "mouseLeave";

    static void describe(Describe<NativeStage>& type);

    using Stage::Stage;

protected:
    /// Unlike the stage below it, it lets through the touches that none of its children take.
    DisplayObject* hitContent(Point point) override {
        return Container::hitContent(point); // NOLINT(bugprone-parent-virtual-call): skips Stage's catch-all on purpose
    }
};

}
