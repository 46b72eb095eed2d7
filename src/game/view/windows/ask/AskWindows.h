#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"

// The two questions between the battle page and a fight.
namespace game::view {

class TouchController;

/// A question with a yes button, which is pressed in and takes every tap.
class AskWindowView : public WindowView {
public:
    static void describe(Describe<AskWindowView>& type);

    using WindowView::WindowView;

    void setContent(const Elements& layout) override;

    std::string description() const { return ui().text("description").text(); }
    void setDescription(const std::string& text) const { ui().setText("description", text); }
    std::string okButtonTitle() const { return ui().text("button/title").text(); }
    void setOkButtonTitle(const std::string& text) const { ui().setText("button/title", text); }
    TouchController& okButtonTouch() const { return *okButtonTouch_; }

private:
    Weak<TouchController> okButtonTouch_;
};

class AskBattleWindowView : public AskWindowView {
public:
    static void describe(Describe<AskBattleWindowView>& type);

    using AskWindowView::AskWindowView;
};

class AskTrainWindowView : public AskWindowView {
public:
    static void describe(Describe<AskTrainWindowView>& type);

    using AskWindowView::AskWindowView;
};

/// Its texts are written at each opening, so a new language shows at the next one.
class AskWindowMediator : public WindowMediator {
public:
    static void describe(Describe<AskWindowMediator>& type);

    AskWindowView& currentView() const { return view<AskWindowView>(); }

protected:
    AskWindowMediator(LayoutReference layout, std::string_view descriptionKey)
        : layout_(std::move(layout)), descriptionKey_(descriptionKey) {}

    /// The window closes afterwards.
    virtual void onYes() = 0;

    Weak<ServerRequest> request_;

private:
    void onMediate() override;
    void onOpen() override;

    LayoutReference layout_;
    std::string_view descriptionKey_;
};

/// Warns that a victory will find no free chest slot.
class AskBattleWindowMediator : public AskWindowMediator {
public:
    static void describe(Describe<AskBattleWindowMediator>& type);

    AskBattleWindowMediator();

private:
    void onYes() override;

    Weak<ScreenManager> screens_;
};

class AskTrainWindowMediator : public AskWindowMediator {
public:
    static void describe(Describe<AskTrainWindowMediator>& type) { type.base<AskWindowMediator>(); }

    AskTrainWindowMediator();

private:
    void onYes() override;
};

}
