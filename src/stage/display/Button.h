#pragma once

#include "stage/display/Container.h"

namespace stage::display {

/// A picture to press, with a text on it if one is given. While a finger that began on it is over it, it shows its
/// `downState`, or, without one, its `upState` shrunk to `scaleWhenDown` about its middle. One that is not enabled
/// shows at `alphaWhenDisabled` and takes no touches. A touch that began on it and ends over it dispatches
/// "triggered". Its size is the up state's.
class Button : public Container {
public:
    static constexpr double SCALE_WHEN_DOWN = 0.9;
    static constexpr double ALPHA_WHEN_DISABLED = 0.5;

    static void describe(Describe<Button>& type);

    explicit Button(Ref<Texture> upState = nullptr, std::string text = {}, Ref<Texture> downState = nullptr);

    const Ref<Texture>& upState() const { return upState_; }
    void setUpState(Ref<Texture> texture);
    const Ref<Texture>& downState() const { return downState_; }
    void setDownState(Ref<Texture> texture);

    const std::string& text() const;
    void setText(std::string_view text);
    /// The field that shows the text, for its font and colour.
    TextLabel& textField() const { return *text_; }

    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double scale);
    double alphaWhenDisabled() const { return alphaWhenDisabled_; }
    void setAlphaWhenDisabled(double alpha);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }

    Rect localBounds() const override;

protected:
    DisplayObject* hitContent(Point point) override;

private:
    void setDown(bool down);
    /// Shows the picture and scale of the present state, and lays the text over it.
    void refresh();
    void onTouch(TouchEvent& event);

    Ref<Texture> upState_, downState_;
    /// The picture and the text, which shrink together about the middle.
    Ref<Container> contents_;
    Ref<Image> picture_;
    Ref<TextLabel> text_;
    double scaleWhenDown_ = SCALE_WHEN_DOWN;
    double alphaWhenDisabled_ = ALPHA_WHEN_DISABLED;
    bool enabled_ = true;
    bool down_ = false;
};

}
