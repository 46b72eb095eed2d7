#pragma once

#include "game/view/notifications/NotificationManager.h"
#include "stage/display/SpriteBox.h"

namespace game::modules {
class IUIBuilderFactory;
}

namespace game::view {

class NotificationText;

/// Stacks the notifications upwards from the middle of the canvas, the newest lowest. All of the canvas stays in sight.
class NotificationView : public SpriteBox, public INotificationView {
public:
    static void describe(Describe<NotificationView>& type);

    NotificationView();

    void notify(std::string_view text) override { show(text, 0xFFFFFF); }
    void warning(std::string_view text) override { show(text, 0xFAFF20); }
    void error(std::string_view text) override { show(text, 0xFF1010); }
    DisplayObject& view() override { return *this; }
    void resize(double width, double height) override;

private:
    void show(std::string_view text, uint32_t color);
    void onComplete(stage::Event& event);
    void restack();

    Weak<IUIBuilderFactory> uiBuilder_;
    /// The list has the oldest first.
    std::vector<Ref<NotificationText>> pool_, list_;
};

}
