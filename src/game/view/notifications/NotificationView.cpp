#include "game/view/notifications/NotificationView.h"

#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/view/Content.h"
#include "game/view/kit/Elements.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

/// One band. It dispatches "complete" when it has faded.
class NotificationText : public stage::EventDispatcher {
public:
    static constexpr double FADE_SECONDS = 2;

    explicit NotificationText(Ref<Container> content) : ui_(std::move(content)) {}

    Container& content() const { return ui_.root(); }

    void show(std::string_view text, uint32_t color) {
        ui_.setText("itemBox/text", text).setColor(color);
        if (TextLabel* shadow = ui_.find<TextLabel>("itemBox/shadow")) shadow->setText(text);
        content().setAlpha(1);
        fade_->reset(content(), FADE_SECONDS, easing::easeIn)
            .fadeTo(0)
            .onComplete({this, [this] { dispatchEventWith(stage::Event::COMPLETE, false, this); }})
            .start(stage::mainClock());
    }

private:
    Elements ui_;
    Ref<Tween> fade_ = make<Tween>();
};

void NotificationView::describe(Describe<NotificationView>& type) {
    type.base<SpriteBox, INotificationView>().inject("uiBuilder", &NotificationView::uiBuilder_);
}

NotificationView::NotificationView() : SpriteBox(Content::contentWidth, Content::contentHeight) {
    setName("notifications");
    setTouchable(false);
}

void NotificationView::resize(double width, double height) {
    setScale(stage::geometry::containScale(contentWidth(), contentHeight(), width, height));
    setPosition((width - contentWidth() * scale()) / 2, (height - contentHeight() * scale()) / 2);
    restack();
}

void NotificationView::show(std::string_view text, uint32_t color) {
    if (pool_.empty())
        pool_.push_back(make<NotificationText>(uiBuilder_->createByLayout(LayoutEmbeds::TEXT_NOTIFICATION)));
    NotificationText& notification = *list_.emplace_back(pool_.back());
    pool_.pop_back();
    insert(&notification.content());
    notification.addEventListener(stage::Event::COMPLETE, {this, &NotificationView::onComplete});
    notification.show(text, color);
    restack();
}

void NotificationView::onComplete(stage::Event& event) {
    const auto notification = event.data().as<NotificationText>();
    std::erase(list_, notification);
    pool_.push_back(notification);
    cut(&notification->content());
}

void NotificationView::restack() {
    double y = contentHeight() / 2;
    for (auto each = list_.rbegin(); each != list_.rend(); ++each) {
        (*each)->content().setY(y);
        y -= (*each)->content().height();
    }
}

}
