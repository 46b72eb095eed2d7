#pragma once

#include "game/view/ContentView.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenMediator.h"

namespace game::view {

/// The logic of one page of the main screen. A subclass calls this `mediate` first, and then sets its content.
class MainUIMediator : public EventDispatcher, public IMediator {
public:
    static void describe(Describe<MainUIMediator>& type);

    explicit MainUIMediator(LayoutReference backgroundSkin) : background_(std::move(backgroundSkin)) {}

    void mediate(Object& target) override;
    void unmediate() override {}

    ScrollView& view() const { return *view_; }
    bool isActive() const { return view_ && view_->isActive(); }
    /// The content's elements.
    const Elements& ui() const { return view_->ui(); }
    void setContent(const Elements& layout) { view_->setContent(layout); }

    /// Whether the page centres its content. Clear them before it is mediated.
    bool vAlign = true, hAlign = true;

protected:
    Weak<ViewKit> kit_;
    Weak<MainScreenMediator> mainMediator_;

private:
    LayoutReference background_;
    Weak<ScrollView> view_;
};

}
