/*
 * Wires the notification line into the context. The extension links the view to its interface and
 * installs the manager with its configuration, which puts the view on its layer and refits it
 * whenever the stage is resized.
 */
#include "game/view/notifications/NotificationManager.h"

#include "game/view/layers/ILayers.h"
#include "game/view/notifications/NotificationView.h"
#include "stage/display/Stage.h"

namespace game::view {

/// Puts the notifications on their layer, and keeps them fitted to the stage.
class NotificationConfiguration : public IConfigurable {
public:
    static void describe(Describe<NotificationConfiguration>& type) {
        type.base<IConfigurable>()
            .inject("layers", &NotificationConfiguration::layers_)
            .inject("view", &NotificationConfiguration::view_)
            .inject("stage", &NotificationConfiguration::stage_);
    }

    void config(IContext&) override {
        // Requesting this layer also makes the ones below it, if they are not there yet.
        layers_->getLayer(LayerIndex::NOTIFICATION).add(&view_->view());
        stage_->addEventListener(stage::Event::RESIZE, {this, &NotificationConfiguration::fit});
        // The listener hears only later resizes, so the first fit is made by hand.
        fit();
    }

private:
    void fit() { view_->resize(stage_->stageWidth(), stage_->stageHeight()); }

    Weak<ILayers> layers_;
    Weak<INotificationView> view_;
    Weak<Stage> stage_;
};

void NotificationManager::describe(Describe<NotificationManager>& type) {
    // The constructor's two arguments come by type, while the injector is a member filled by the
    // name "inject".
    type.base<IConfigurable>().constructor<INotificationView&, ILocalizeProvider&>().inject(
        "inject", &NotificationManager::inject_);
}

void NotificationExtension::extend(IContext& context) {
    context.install(link<NotificationView, INotificationView>());
    context.install<NotificationManager, NotificationConfiguration>();
}

}
