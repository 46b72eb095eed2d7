#pragma once

#include "stage/controls/Control.h"

namespace stage::controls {

/// A control to press. It shows `downSkin` while a finger that began on it is over it, `disabledSkin` while it is not
/// enabled, and `defaultSkin` otherwise (a state without a skin of its own shows the default one), each stretched to
/// the button's size; its label lies in the middle. A side that is not set is the default skin's, or the label's with
/// its padding where that is more. A touch that began on it and ends over it dispatches "triggered".
class Button : public Control {
public:
    static void describe(Describe<Button>& type);

    Button();

    const std::string& label() const;
    void setLabel(std::string_view text);
    /// The field that shows the label, for its font and colour.
    TextLabel& labelField() const { return *label_; }
    /// Between the label and the button's edges.
    double padding() const { return padding_; }
    void setPadding(double padding);

    const Ref<DisplayObject>& defaultSkin() const { return skins_[DEFAULT]; }
    void setDefaultSkin(Ref<DisplayObject> skin) { setSkin(DEFAULT, std::move(skin)); }
    const Ref<DisplayObject>& downSkin() const { return skins_[DOWN]; }
    void setDownSkin(Ref<DisplayObject> skin) { setSkin(DOWN, std::move(skin)); }
    const Ref<DisplayObject>& disabledSkin() const { return skins_[DISABLED]; }
    void setDisabledSkin(Ref<DisplayObject> skin) { setSkin(DISABLED, std::move(skin)); }

    bool isEnabled() const { return enabled_; }
    /// A button that is not enabled takes no touches, and one that is pressed comes up.
    void setIsEnabled(bool enabled);
    bool isDown() const { return down_; }

protected:
    Point arrange() override;
    DisplayObject* hitContent(Point point) override;

private:
    enum State { DEFAULT, DOWN, DISABLED, STATES };

    void setSkin(State state, Ref<DisplayObject> skin);
    void setDown(bool down);
    /// Shows the one skin of the present state.
    void showState();
    void onTouch(TouchEvent& event);

    Ref<TextLabel> label_;
    Ref<DisplayObject> skins_[STATES];
    /// Each skin's own size, before the button stretched it.
    Point skinSizes_[STATES];
    double padding_ = 20;
    bool enabled_ = true;
    bool down_ = false;
};

}
