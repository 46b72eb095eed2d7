/*
 * Shows short texts as bands that fade out on the main clock. show() takes a band from the pool,
 * or builds one from the layout, adds it to the canvas and restacks the list. When a band has
 * faded, its "complete" event brings it back to the pool. The canvas has a fixed size and is
 * scaled as a whole to the stage, so band positions are in canvas units.
 */
#include "game/view/notifications/NotificationView.h"

#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/view/Content.h"
#include "game/view/kit/Elements.h"
#include "stage/Engine.h"
#include "stage/animation/Tween.h"

namespace game::view {

/// One band. It dispatches "complete", with itself as the data, when it has faded.
class NotificationText : public stage::EventDispatcher {
public:
    static constexpr double FADE_SECONDS = 2;

    Container& content() const { return *content_; }
    /// Finds the text and its optional shadow in the layout.
    void setContent(const Ref<Container>& content) {
        content_ = content;
        const Elements ui(content);
        // The text must be in the layout; the shadow may be missing, and is then null.
        textField_ = ui.get<TextLabel>("itemBox/text");
        shadow_ = ui.find<TextLabel>("itemBox/shadow");
        tween_ = make<Tween>();
    }

    const std::string& text() const { return textField_->text(); }
    void setText(std::string_view text) {
        textField_->setText(text);
        if (shadow_) shadow_->setText(text);
    }
    /// The shadow keeps its own.
    uint32_t color() const { return textField_->color(); }
    void setColor(uint32_t color) { textField_->setColor(color); }

    /// Shows the band at once, and fades it out on the display's own clock.
    void animate() {
        // A band from the pool was left at alpha 0 by its last fade.
        content_->setAlpha(1);
        tween_->reset(*content_, FADE_SECONDS, easing::easeIn)
            .fadeTo(0)
            .onComplete({this, [this] { dispatchEventWith(stage::Event::COMPLETE, false, this); }})
            .start(stage::mainClock());
    }

private:
    Ref<Container> content_;
    Weak<TextLabel> textField_, shadow_;
    Ref<Tween> tween_;
};

void NotificationView::describe(Describe<NotificationView>& type) {
    type.base<SpriteBox, INotificationView>().inject("uiBuilder", &NotificationView::uiBuilder_);
}

NotificationView::NotificationView() : SpriteBox(Content::contentWidth, Content::contentHeight) {
    // The canvas lies over everything else, so touches have to pass through it.
    setTouchable(false);
}

void NotificationView::resize(double width, double height) {
    // A canvas of 1000 by 500 on a stage of 2000 by 800 gets scale 1.6, and is centred with x =
    // (2000 - 1600) / 2 = 200 and y = 0.
    setScale(stage::geometry::containScale(contentWidth(), contentHeight(), width, height));
    setPosition((width - contentWidth() * scale()) / 2, (height - contentHeight() * scale()) / 2);
    restack();
}

void NotificationView::show(std::string_view text, uint32_t color) {
    if (pool_.empty()) {
        const auto made = make<NotificationText>();
        made->setContent(uiBuilder_->createByLayout(LayoutEmbeds::TEXT_NOTIFICATION));
        pool_.push_back(made);
    }
    // The list takes its reference before the pool drops its own, so the band stays alive
    // throughout.
    NotificationText& notification = *list_.emplace_back(pool_.back());
    pool_.pop_back();
    insert(&notification.content());
    notification.addEventListener(stage::Event::COMPLETE, {this, &NotificationView::onComplete});
    notification.setText(text);
    notification.setColor(color);
    notification.animate();
    // Comes last, as the new band takes the lowest place and pushes the older ones up.
    restack();
}

void NotificationView::onComplete(stage::Event& event) {
    const auto notification = event.data().as<NotificationText>();
    // The local reference keeps the band alive between the list and the pool. The others need no
    // restacking: all fades last equally long, so the oldest, at the top, ends first.
    std::erase(list_, notification);
    pool_.push_back(notification);
    cut(&notification->content());
}

void NotificationView::restack() {
    // With bands 40 high on a canvas of 600, the newest gets y 300, the one before it 260, and the
    // next 220.
    double y = contentHeight() / 2;
    for (auto each = list_.rbegin(); each != list_.rend(); ++each) {
        (*each)->content().setY(y);
        y -= (*each)->content().height();
    }
}

}
