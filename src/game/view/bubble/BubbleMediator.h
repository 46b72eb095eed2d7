#pragma once

#include "game/view/kit/Elements.h"

namespace game::modules {
class IUIBuilderFactory;
}

namespace game::view {

class ILayer;
class ILayers;

/// A panel around a text, in the window's pixels, so that the text stays sharp.
class BubbleView : public SpriteBox {
public:
    static void describe(Describe<BubbleView>& type);

    /// The built layout, on top.
    void setContent(const Elements& layout);
    DisplayObject* content() const { return content_.get(); }
    /// Kept only when it is a nine-slice image; anything else counts as none.
    void setBackground(DisplayObject* value);
    /// Keeps the text, and lays the panel out around it when there is a background.
    void setData(Ref<DisplayObject> data, double scale);
    /// Disposes of the text.
    void clearData();

private:
    Weak<DisplayObject> content_;
    Weak<NineSliceImage> background_;
    Ref<DisplayObject> data_;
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
    void onResize();
    void place(const DisplayObject& target);

    Weak<IUIBuilderFactory> uiBuilder_;
    Weak<ILayers> layers_;
    Weak<Stage> stage_;
    Weak<BubbleView> view_;
    Weak<ILayer> container_;
    /// The canvas's, taken again at each resize.
    double scale_ = 1;
};

}
