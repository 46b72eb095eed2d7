#pragma once

#include "game/Prelude.h"
#include "stage/display/SpriteBox.h"

namespace game::modules {
class IUIBuilderFactory;
}

namespace game::view {

/// A spinner, centred on its position.
class WaitingTimer : public SpriteBox {
public:
    static constexpr double FADE_IN_TIME = 1, FADE_OUT_TIME = 1;

    WaitingTimer(const Ref<Container>& content, Juggler& juggler);

    void startInternal();
    void stopInternal();
    void fadeIn();
    /// Dispatches "complete", with itself, unless it is faded in again before that.
    void fadeOut();
    /// Stops spinning, and shows a ratio from 0 to 1.
    void setProgress(double ratio);

private:
    Weak<Juggler> juggler_;
    Weak<FrameClip> clip_;
    Ref<Tween> fade_;
};

/// Shows at most one spinner over each container that waits for the server.
class WaitingManager : public Object {
public:
    static void describe(Describe<WaitingManager>& type);

    WaitingManager(IUIBuilderFactory& uiBuilder, Juggler& juggler);

    /// The first call only starts the spinner.
    void showProgress(Container& container, double progress, std::optional<Point> position = {});
    /// In the middle of the container, unless told where.
    void showWait(Container& container, std::optional<Point> position = {});
    void hideWait(Container& container);

    /// Already spinning and fading in.
    Ref<WaitingTimer> getInstance();
    void releaseInstance(const Ref<WaitingTimer>& timer);

private:
    WaitingTimer* shownOn(const Container& container) const;
    void onFadedOut(stage::Event& event);

    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<Juggler> juggler_;
    std::vector<std::pair<Weak<Container>, Ref<WaitingTimer>>> shown_;
    std::vector<Ref<WaitingTimer>> pool_;
};

struct WaitingExtension : ExtensionOf<WaitingExtension> {
    void extend(IContext& context) override { context.install<WaitingManager>(); }
};

}
