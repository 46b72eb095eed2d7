#pragma once

#include "game/view/kit/Elements.h"
#include "game/view/tooltips/IToolTipBinder.h"

namespace game::managers {
class ILocalizeBinder;
}
namespace game::modules {
class IUIBuilderFactory;
}

namespace game::view {

class ILayers;

struct ToolTipInfo {
    Weak<DisplayObject> target;
    std::string localizationKey;
    IToolTipBinder::Format format;
    bool everyFrame, highLight;
    uint32_t highLightColor;
};

/// A box that fits itself around one line of text.
class TooTipView : public SpriteBox {
public:
    static constexpr double WIDTH_OFFSET = 28, HEIGHT_OFFSET = 12;

    static void describe(Describe<TooTipView>& type);

    TooTipView();

    void setContent(const Ref<Container>& layout);
    void resize(int width, int height);
    const std::string& title() const { return title_->text(); }
    void setTitle(std::string_view title);

private:
    Ref<Container> value_;
    Weak<NineSliceImage> background_;
    Weak<TextLabel> title_;
};

class ToolTipMediator : public IMediator, public IAnimatable {
public:
    /// Between the pointer and the box, in pixels.
    static constexpr double OFFSET = 10;

    static void describe(Describe<ToolTipMediator>& type);

    void mediate(Object& view) override;
    void unmediate() override {}

    void open(const ToolTipInfo& info);
    void close();
    /// To the lower right of the pointer, or to its other side where the stage ends.
    void move(double x, double y);

    void advanceTime(double) override;

private:
    void fit();
    void write();

    Weak<ILayers> layers_;
    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<Stage> stage_;
    Weak<ILocalizeBinder> localize_;
    /// The interface's clock, which rewrites a text that changes on every frame.
    Weak<Juggler> juggler_;
    Weak<TooTipView> view_;
    std::optional<ToolTipInfo> info_;
};

}
