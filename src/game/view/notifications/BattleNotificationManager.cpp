#include "game/view/notifications/BattleNotificationManager.h"

#include "stage/Engine.h"
#include "stage/animation/Tween.h"
#include "stage/display/DisplayObject.h"

namespace game::view {

using Banner = BattleNotificationType;

const Banner Banner::SPLASH("splashScreen"), Banner::PLAYERS("players"), Banner::FIGHT("fight"),
    Banner::TIME_LEFT_60("timeLeft60"), Banner::TIME_LEFT_30("timeLeft30"), Banner::ELIXIR("elixir"),
    Banner::BATTLE_ENDS_IN("battleEndsIn"), Banner::SUDDEN_DEATH("suddenDeath"), Banner::EXTRA_TIME("extraTime"),
    Banner::TIME_COUNTER("timeCounter"), Banner::MATCH_OVER("matchOver");

void BattleNotificationType::describe(Describe<BattleNotificationType>& type) {
    type.base<Enum>()
        .constant("SPLASH", SPLASH)
        .constant("PLAYERS", PLAYERS)
        .constant("FIGHT", FIGHT)
        .constant("TIME_LEFT_60", TIME_LEFT_60)
        .constant("TIME_LEFT_30", TIME_LEFT_30)
        .constant("ELIXIR", ELIXIR)
        .constant("BATTLE_ENDS_IN", BATTLE_ENDS_IN)
        .constant("SUDDEN_DEATH", SUDDEN_DEATH)
        .constant("EXTRA_TIME", EXTRA_TIME)
        .constant("TIME_COUNTER", TIME_COUNTER)
        .constant("MATCH_OVER", MATCH_OVER);
}

/// One playing banner. When it has faded it dispatches "complete", with its type.
class BattleNotification : public stage::EventDispatcher {
public:
    bool isPlaying() const { return fade_->isRunning(); }

    void animate(const BattleNotificationData& data) {
        view_ = data.view;
        view_->setVisible(true);
        view_->setAlpha(1);
        const auto finish = [this, type = data.type] {
            complete();
            dispatchEventWith(stage::Event::COMPLETE, false, type);
        };
        fade_->reset(*view_, data.time, easing::easeIn).fadeTo(0).onComplete({this, finish}).start(stage::mainClock());
    }

    /// Also ends any other banner that fades the same view.
    void complete() {
        if (!view_) return;
        stage::mainClock().removeTweens(*view_);
        view_->setVisible(false);
        view_->setAlpha(0);
    }

private:
    Weak<DisplayObject> view_;
    Ref<Tween> fade_ = make<Tween>();
};

void BattleNotificationManager::describe(Describe<BattleNotificationManager>& type) {
    type.base<EventDispatcher>();
}

void BattleNotificationManager::map(const BattleNotificationType& type, DisplayObject& sprite, double animationTime,
                                    BattleNotificationData::Callback onComplete) {
    registrations_[&type] = {&type, sprite, animationTime, std::move(onComplete)};
}

BattleNotificationData* BattleNotificationManager::getByType(const BattleNotificationType& type) {
    const auto found = registrations_.find(&type);
    return found == registrations_.end() ? nullptr : &found->second;
}

void BattleNotificationManager::show(const BattleNotificationType& type) {
    const BattleNotificationData* data = getByType(type);
    if (!data) return;
    current_ = obtain();
    current_->animate(*data);
}

void BattleNotificationManager::next() {
    if (current_) current_->complete();
}

void BattleNotificationManager::clear() {
    for (const Ref<BattleNotification>& banner : banners_)
        if (banner->isPlaying()) banner->complete();
}

Ref<BattleNotification> BattleNotificationManager::obtain() {
    for (const Ref<BattleNotification>& banner : banners_)
        if (!banner->isPlaying()) return banner;
    const auto banner = banners_.emplace_back(make<BattleNotification>());
    banner->addEventListener(stage::Event::COMPLETE, {this, &BattleNotificationManager::onComplete});
    return banner;
}

void BattleNotificationManager::onComplete(stage::Event& event) {
    getByType(*event.data().as<BattleNotificationType>())->invoke();
}

}
