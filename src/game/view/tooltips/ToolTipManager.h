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
    /// One binding an object; a new one replaces the old.
    std::unordered_map<const DisplayObject*, ToolTipInfo> map_;
    size_t nextSweep_ = 0;
    double lastGlobalX_ = 0, lastGlobalY_ = 0;
    Weak<DisplayObject> lastTarget_;
    /// The binding of the object under the pointer.
    std::optional<ToolTipInfo> info_;
    Weak<ToolTipMediator> mediator_;
    /// The glow, one for all targets.
    Ref<stage::GlowFilter> filter_;
};

struct ToolTipExtension : ExtensionOf<ToolTipExtension> {
    void extend(IContext& context) override;
};

}
