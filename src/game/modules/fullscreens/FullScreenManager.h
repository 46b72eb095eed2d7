#pragma once

#include "game/Prelude.h"

namespace game {
class GameApplication;
}

namespace game::modules {

/// Toggles full screen on a click on a bound object. It does so inside the native click, as a page demands.
class FullScreenManager : public Object {
public:
    static void describe(Describe<FullScreenManager>& type);

    FullScreenManager(GameApplication& application, NativeStage& nativeStage, Stage& stage);

    void bind(DisplayObject& target);
    bool fullScreen() const;

private:
    void onClick(stage::MouseEvent& click);

    Weak<GameApplication> application_;
    Weak<Stage> stage_;
    std::vector<Weak<DisplayObject>> bound_;
};

/// Swallows the mouse for the frame in which full screen begins: that click was the player's consent.
class FullscreenExtension : public ExtensionOf<FullscreenExtension> {
public:
    explicit FullscreenExtension(NativeStage& nativeStage);

    void extend(IContext& context) override;

private:
    void onMouse(stage::Event& event);

    Weak<NativeStage> nativeStage_;
    bool lock_ = false;
};

}
