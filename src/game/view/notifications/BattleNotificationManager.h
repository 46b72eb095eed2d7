#pragma once

#include "common/system/Enum.h"
#include "game/Prelude.h"

namespace game::view {

class BattleNotification;

class BattleNotificationType : public common::system::Enum {
public:
    static void describe(Describe<BattleNotificationType>& type);

    static const BattleNotificationType SPLASH, PLAYERS, FIGHT, TIME_LEFT_60, TIME_LEFT_30, ELIXIR, BATTLE_ENDS_IN,
        SUDDEN_DEATH, EXTRA_TIME, TIME_COUNTER, MATCH_OVER;

private:
    explicit BattleNotificationType(const char* text) : Enum(text) {}
};

/// What one kind of banner shows, for how many seconds, and what follows it.
struct BattleNotificationData {
    using Callback = Listener<const BattleNotificationType&>;

    const BattleNotificationType* type;
    Weak<DisplayObject> view;
    double time;
    Callback callback;

    void invoke() const { callback(*type); }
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
    /// The same for all that are playing.
    void clear();

private:
    Ref<BattleNotification> obtain();
    void onComplete(stage::Event& event);

    std::map<const BattleNotificationType*, BattleNotificationData> registrations_;
    /// Those that are not playing are free.
    std::vector<Ref<BattleNotification>> banners_;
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
