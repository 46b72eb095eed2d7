#pragma once

#include "game/managers/Fwd.h"
#include "game/view/kit/RowList.h"
#include "game/view/windows/WindowMediator.h"

namespace game::view {

class ScrollerController;

/// The list of the region picker's layout, with rows that are hidden while they are out of sight.
class LanguageWindowView : public WindowView {
public:
    static void describe(Describe<LanguageWindowView>& type);

    static constexpr double LAYOUT_GAP = 20;

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    DisplayObject& closeButton() const { return ui()["header/closeButton"]; }
    ScrollPane& scroll() const { return ui().get<ScrollPane>("scroll"); }
    SpriteBox& box() const { return ui().box("scroll/box"); }
    ScrollerController& scrollController() const { return *scrollController_; }
    /// Stacks the rows from the top, 20 units apart, and has the list measure them again.
    void layout() const;

private:
    Weak<ScrollerController> scrollController_;
};

class LanguageWindowData : public WindowData {
public:
    Ref<WindowData> copy() const override { return make<LanguageWindowData>(); }
};

/// One offered language. A tap dispatches "select" with the row's code.
class LanguageWindowPlaceholder : public ListRow {
public:
    explicit LanguageWindowPlaceholder(Elements container);

    Container& container() const { return view(); }
    /// The language's name is tried as a key first.
    void setText(std::string_view name) const { ui().bind("text", name); }
    const std::string& languageKey() const { return languageKey_; }
    void setLanguageKey(std::string_view code) { languageKey_ = code; }
    bool selected() const { return ui()["selection"].visible(); }
    void setSelected(bool selected) const { ui().show("selection", selected); }
    /// Out of the list, and kept.
    void removeFromContainer() const { view().cutFromParent(); }

private:
    std::string languageKey_;
};

/// The languages that the server offers. A tap switches to one, and steps back.
class LanguageWindowMediator : public WindowMediator {
public:
    static void describe(Describe<LanguageWindowMediator>& type);

private:
    void onMediate() override;
    void onOpen() override;
    void onSelect(Event& event);
    LanguageWindowView& languageView() const { return view<LanguageWindowView>(); }

    Weak<UserManager> user_;
    Weak<LocalizationRecordMap> languages_;
    RowList<LanguageWindowPlaceholder> rows_;
};

}
