#pragma once

#include "game/view/kit/Elements.h"

namespace game::modules {
class IUIBuilderFactory;
}

namespace game::view {

class ILayers;

/// A panel around a text, in the window's pixels, so that the text stays sharp.
class BubbleView : public SpriteBox {
public:
    static void describe(Describe<BubbleView>& type);

    void setContent(const Elements& layout);
    void setData(Ref<DisplayObject> text, double scale);
    void clearData();

private:
    Weak<NineSliceImage> background_;
};

class BubbleMediator : public IMediator {
public:
    /// In pixels: from the target, and from the stage's sides.
    static constexpr double BUTTOM_PADDING = 10, SIDE_OFFSET = 10;

    static void describe(Describe<BubbleMediator>& type);

    void mediate(Object& view) override;
    void unmediate() override {}

    void open(DisplayObject& target, std::string_view text);
    void close();
    BubbleView& view() const { return *view_; }

private:
    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<ILayers> layers_;
    Weak<Stage> stage_;
    Weak<BubbleView> view_;
};

}
