#pragma once

#include "game/view/ContentView.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/screens/main/MainScreenMediator.h"

namespace game::view {

/// The logic of one page of the main screen. A subclass calls this `mediate` first, and then sets its content.
class MainUIMediator : public EventDispatcher, public IMediator {
public:
    static void describe(Describe<MainUIMediator>& type);

    explicit MainUIMediator(std::optional<LayoutReference> backgroundSkin = std::nullopt)
        : background_(std::move(backgroundSkin)) {}

    void mediate(Object& target) override;
    void unmediate() override {}

    /// Null before mediation.
    ScrollView* view() const { return view_.get(); }
    bool isActive() const { return view_ && view_->isActive(); }

    /// The display tree that the page shows; empty until the subclass sets one.
    const Elements& content() const { return content_; }
    const Elements& ui() const { return content_; }
    /// Shown at once once the page has its view, else at mediation.
    void setContent(const Elements& layout);

    /// The backdrop that mediation builds behind the content.
    const std::optional<LayoutReference>& background() const { return background_; }
    void setBackground(std::optional<LayoutReference> layout) { background_ = std::move(layout); }

    /// Null without content, or without such an element.
    DisplayObject* getContentElement(Elements::Path path) const;
    static DisplayObject* getContentBy(Container& container, Elements::Path path);
    Elements createByLayout(const LayoutReference& layout) const;

    /// Whether the page centres its content. Clear them before it is mediated.
    bool vAlign = true, hAlign = true;

protected:
    /// The page view, for the page's own use once mediated; before, following it throws.
    ScrollView& pageView() const { return *view_; }
    /// Builds the backdrop: its "background" covers the page, and its "content" is scaled with the page's content.
    virtual void setBackground();
    /// Puts the content, if there is one yet, on the page.
    virtual void setContent();

    Weak<ViewKit> kit_;
    Weak<MainScreenMediator> mainMediator_;

private:
    std::optional<LayoutReference> background_;
    Elements content_;
    Weak<ScrollView> view_;
};

}
