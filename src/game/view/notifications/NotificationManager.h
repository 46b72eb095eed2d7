#pragma once

#include "game/managers/localization/ILocalizeProvider.h"

namespace game::view {

class INotificationView : public virtual Object {
public:
    virtual void notify(std::string_view text) = 0;
    virtual void warning(std::string_view text) = 0;
    virtual void error(std::string_view text) = 0;
    virtual DisplayObject& view() = 0;
    virtual void resize(double width, double height) = 0;
};

/// Shows a line over everything else, in white, yellow or red, which fades away by itself. Each takes a key or a
/// finished text.
class NotificationManager : public IConfigurable {
public:
    static void describe(Describe<NotificationManager>& type);

    NotificationManager(INotificationView& view, ILocalizeProvider& localize) : view_(view), localize_(localize) {}

    /// The view needs its layout builder before the first notification.
    void config(IContext&) override { inject_->inject(*view_); }

    void notify(std::string_view message) { view_->notify(localize_->localize(message)); }
    void warning(std::string_view message) { view_->warning(localize_->localize(message)); }
    void error(std::string_view message) { view_->error(localize_->localize(message)); }

private:
    Weak<INotificationView> view_;
    Weak<ILocalizeProvider> localize_;
    /// The root injector.
    Weak<IInjector> inject_;
};

struct NotificationExtension : ExtensionOf<NotificationExtension> {
    void extend(IContext& context) override;
};

}
