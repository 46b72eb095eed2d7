#pragma once

#include "game/Prelude.h"
#include "game/modules/sounds/SoundManager.h"

namespace game::modules {
class SoundManager;
}

namespace game::view {

class BubbleMediator;
class TouchController;

/// The one speech bubble that explains a tapped element. The next press anywhere else closes it.
class BubbleManager : public Object {
public:
    static void describe(Describe<BubbleManager>& type);

    BubbleManager(IMediatorContext& mediatorContext, SoundManager& soundManager)
        : mediatorContext_(mediatorContext), sounds_(soundManager) {}

    /// Takes a finished text, which is read as HTML if it holds a "<".
    void show(DisplayObject& object, std::string_view text);
    void hide();

private:
    BubbleMediator& bubble() const;
    void onPress(TouchEvent& event);

    Weak<IMediatorContext> mediatorContext_;
    Weak<SoundManager> sounds_;
    Weak<Stage> stage_;
    Ref<TouchController> watch_;
};

struct BubbleExtension : ExtensionOf<BubbleExtension> {
    void extend(IContext& context) override;
};

}
