#pragma once

#include "game/modules/initialize/InitializeManager.h"
#include "game/view/kit/Elements.h"

namespace game::view {

/// One page behind a window's tabs. It counts as unselected at first, whatever its page shows.
class TabView : public EventDispatcher, public IInitialize {
public:
    static void describe(Describe<TabView>& type);

    TabView(std::string_view id, DisplayObject& page) : id_(id), page_(page) {}

    /// Runs once, after injection.
    void initialize() override {}
    /// The window opens or closes, with this page selected.
    virtual void activate() {}
    virtual void deactivate() {}

    const std::string& id() const { return id_; }
    ScrollPane& scrollContainer() const { return cast<ScrollPane>(*page_); }
    bool selected() const { return selected_; }
    /// Shows or hides the page, and then calls the hook.
    void setSelected(bool selected);

protected:
    virtual void onSelect() {}
    virtual void onUnselect() {}

private:
    std::string id_;
    Weak<DisplayObject> page_;
    bool selected_ = false;
};

/// Dispatches "triggered", with itself, when it is tapped. A key can be bound to its property "title".
class TabButton : public EventDispatcher {
public:
    static void describe(Describe<TabButton>& type);

    TabButton(std::string_view id, Elements sprite);

    const std::string& id() const { return id_; }
    const Elements& ui() const { return ui_; }
    std::string title() const { return ui_.text("title").text(); }
    void setTitle(std::string_view title) { ui_.setText("title", title); }
    /// Where its middle was when it was made: the place for a selection marker.
    double xSelection() const { return xSelection_; }

private:
    std::string id_;
    Elements ui_;
    double xSelection_;
};

}
