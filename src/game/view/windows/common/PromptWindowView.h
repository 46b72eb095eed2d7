#pragma once

#include "game/view/windows/WindowView.h"

namespace game::view {

/// A title, a few lines and one button, for which it dispatches "triggered". A double tap counts once.
class PromptWindowView : public WindowView {
public:
    static void describe(Describe<PromptWindowView>& type) { type.base<WindowView>().constructor<Juggler&>(); }

    using WindowView::WindowView;

    void setContent(const Elements& layout) override {
        WindowView::setContent(layout);
        ui().button("button", {this, [this] { dispatchEventWith(stage::Event::TRIGGERED); }},
                    {.clickDelay = 2, .glow = buttonGlows()});
    }

    /// Takes keys.
    void setTexts(std::string_view title, std::string_view description, std::string_view button) const {
        ui().bind("title", title);
        ui().bind("description", description);
        ui().bind("button/title", button);
    }

protected:
    /// Whether the button glows under a mouse.
    virtual bool buttonGlows() const { return true; }
};

}
