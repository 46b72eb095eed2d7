#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"
#include "stage/animation/Tween.h"
#include "stage/events/EventDispatcher.h"

namespace game::view {

class BattleNotificationType : public common::system::Enum {
public:
    static void describe(Describe<BattleNotificationType>& type);

    static const BattleNotificationType SPLASH, PLAYERS, FIGHT, TIME_LEFT_60, TIME_LEFT_30, ELIXIR, BATTLE_ENDS_IN,
        SUDDEN_DEATH, EXTRA_TIME, TIME_COUNTER, MATCH_OVER;

private:
    explicit BattleNotificationType(const char* text) : Enum(text) {}
};

/// What one kind of banner shows, for how many seconds, and what follows it.
class BattleNotificationData {
public:
    using Callback = Listener<const BattleNotificationType&>;

    BattleNotificationData(const BattleNotificationType& type, DisplayObject& view, double time, Callback callback)
        : type_(&type), view_(view), time_(time), callback_(std::move(callback)) {}

    /// Calls the follow-up, if there is one, with the type.
    void invoke() const {
        if (callback_) callback_(*type_);
    }

    const BattleNotificationType& type() const { return *type_; }
    void setType(const BattleNotificationType& type) { type_ = &type; }
    DisplayObject* view() const { return view_.get(); }
    void setView(DisplayObject& view) { view_ = view; }
    double time() const { return time_; }
    void setTime(double time) { time_ = time; }
    const Callback& callback() const { return callback_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

private:
    const BattleNotificationType* type_;
    Weak<DisplayObject> view_;
    double time_;
    Callback callback_;
};

/// One playing banner. When its fade has ended it dispatches "complete", with its type.
class BattleNotification : public stage::EventDispatcher {
public:
    static constexpr double DEFAULT_TIME = 2;

    /// Shows the view at once and fades it out on the display's own clock, which a paused battle does not stop.
    void animate();
    /// Ends it at once, and every other banner that fades the same view. Announces nothing.
    void complete();
    void dispose();

    DisplayObject* view() const { return view_.get(); }
    void setView(DisplayObject& view) { view_ = view; }
    const BattleNotificationType* type() const { return type_; }
    void setType(const BattleNotificationType& type) { type_ = &type; }
    double time() const { return time_; }
    void setTime(double time) { time_ = time; }

private:
    Ref<Tween> tween_ = make<Tween>();
    Weak<DisplayObject> view_;
    const BattleNotificationType* type_ = nullptr;
    double time_ = DEFAULT_TIME;
};

/// Plays the banners that announce a battle's phases: each shows at once and fades out. They run on the main clock, so
/// they go on while the battle is paused.
class BattleNotificationManager : public EventDispatcher {
public:
    static void describe(Describe<BattleNotificationManager>& type);

    void map(const BattleNotificationType& type, DisplayObject& sprite, double animationTime,
             BattleNotificationData::Callback onComplete = {});
    /// Null for a type that is not mapped.
    BattleNotificationData* getByType(const BattleNotificationType& type);

    /// Does nothing for a type that is not mapped.
    void show(const BattleNotificationType& type);
    /// Ends the banner shown last, without what follows it.
    void next();
    /// The same for every banner that plays, as a battle ends.
    void clear();

private:
    void onComplete(stage::Event& event);

    /// Free banners; the last one in goes out first.
    std::vector<Ref<BattleNotification>> pool_;
    std::map<const BattleNotificationType*, BattleNotificationData> registrations_;
    /// The banner that plays for each type, by the type's text.
    std::map<std::string, Ref<BattleNotification>, std::less<>> live_;
    Weak<BattleNotification> current_;
};

struct BattleNotificationConfiguration : IConfigurable {
    static void describe(Describe<BattleNotificationConfiguration>& type) { type.base<IConfigurable>(); }

    void config(IContext&) override {}
};

struct BattleNotificationExtension : ExtensionOf<BattleNotificationExtension> {
    void extend(IContext& context) override {
        context.install<BattleNotificationManager, BattleNotificationConfiguration>();
    }
};

}
