#pragma once

#include "game/view/tooltips/ToolTipMediator.h"

namespace game::view {

/// Follows the mouse. On a phone it only takes the bindings.
class ToolTipManager : public IToolTipBinder {
public:
    static void describe(Describe<ToolTipManager>& type);

    void bind(DisplayObject& target, std::string_view localizeKey = {}, Format format = {}, bool everyFrame = false,
              bool highLight = true, uint32_t highLightColor = 0xFFFFFF) override;
    void startListen();

private:
    void onTouch(TouchEvent& event);
    void enter(DisplayObject* target);

    Weak<Stage> stage_;
    Weak<NativeStage> nativeStage_;
    Weak<IMediatorContext> mediatorContext_;
    Weak<ToolTipMediator> mediator_;
    std::unordered_map<const DisplayObject*, ToolTipInfo> bindings_;
    size_t nextSweep_ = 0;
    Weak<DisplayObject> lastTarget_;
    Ref<stage::GlowFilter> glow_;
};

struct ToolTipExtension : ExtensionOf<ToolTipExtension> {
    void extend(IContext& context) override;
};

}
