#pragma once

#include "game/Prelude.h"

namespace game::view {

class ViewKit;

class MainScreenMediator : public IMediator {
public:
    static void describe(Describe<MainScreenMediator>& type);

    void mediate(Object& view) override;
    void unmediate() override {}

    /// Scrolls to the page with that id.
    void navigateTo(std::string_view) {}
    /// While it is locked, a swipe does not turn the page.
    void lock() {}
    void unlock() {}

private:
    Weak<ViewKit> kit_;
};

}
