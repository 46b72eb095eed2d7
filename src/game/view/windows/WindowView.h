#pragma once

#include "game/view/kit/Elements.h"

namespace game::view {

/// A window's panel, centred over its backdrop. It follows the stage's size, and pops in whenever it is shown.
class WindowView : public SpriteBox {
public:
    static constexpr double ANIMATION_TIME = 0.5, ANIMATION_SCALE = 0.7;

    static void describe(Describe<WindowView>& type);

    explicit WindowView(Juggler& juggler);

    void animate();
    Container* content() const { return ui_ ? &ui_.root() : nullptr; }
    const Elements& ui() const { return ui_; }
    /// A subclass looks up its elements and wires its buttons after calling this. Runs once.
    virtual void setContent(const Elements& layout);
    DisplayObject* background() const { return background_.get(); }
    void setBackground(const Ref<DisplayObject>& background);
    const std::string& title() const { return title_; }
    /// For a finished text. A key is better bound: `ui().bind("title", key)`.
    void setTitle(std::string_view title);
    void resize(double width, double height);
    /// Centres the content by its present bounds.
    void updateContent();

protected:
    Juggler& juggler() const { return *juggler_; }
    virtual TextLabel& titleProvider() const { return ui_.text("title"); }

    void enteredStage() override;
    void leavingStage() override;

private:
    void fitStage();

    Elements ui_;
    Ref<DisplayObject> background_;
    std::string title_;
    Ref<Tween> popIn_;
    Weak<Juggler> juggler_;
};

}
