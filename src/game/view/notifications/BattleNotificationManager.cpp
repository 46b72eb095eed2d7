/*
 * Plays battle banners by fading display objects that are mapped to banner types. show() takes a
 * banner from the pool, or makes one, fills it from the type's registration and starts its fade. A
 * fade that runs to its end dispatches "complete", on which the manager calls the follow-up and
 * returns the banner to the pool. Banners ended early by next() or clear() skip that path, so
 * neither their follow-up nor their return to the pool happens.
 */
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

void BattleNotification::animate() {
    view_->setVisible(true);
    view_->setAlpha(1);
    const auto finish = [this] {
        complete();
        dispatchEventWith(stage::Event::COMPLETE, false, type_);
    };
    // An ease-in starts slowly, so the banner stays readable for a while before it drops away.
    tween_->reset(*view_, time_, easing::easeIn).fadeTo(0).onComplete({this, finish}).start(stage::mainClock());
}

void BattleNotification::complete() {
    if (!view_) return;
    // Takes every tween off the view, not just this banner's own. If two banners fade one view,
    // the first to finish stops the other, which then sends no event.
    stage::mainClock().removeTweens(*view_);
    view_->setVisible(false);
    view_->setAlpha(0);
}

// Readies the banner for the pool. The view and type stay set until show() replaces them.
void BattleNotification::dispose() {
    if (view_) view_->setVisible(false);
    time_ = DEFAULT_TIME;
}

void BattleNotificationManager::describe(Describe<BattleNotificationManager>& type) {
    type.base<EventDispatcher>();
}

void BattleNotificationManager::map(const BattleNotificationType& type, DisplayObject& sprite, double animationTime,
                                    BattleNotificationData::Callback onComplete) {
    // Types are keyed by address, which works because each is a single static constant. Mapping a
    // type again replaces its view, time and follow-up.
    registrations_.insert_or_assign(&type, BattleNotificationData(type, sprite, animationTime, std::move(onComplete)));
}

BattleNotificationData* BattleNotificationManager::getByType(const BattleNotificationType& type) {
    const auto found = registrations_.find(&type);
    return found == registrations_.end() ? nullptr : &found->second;
}

void BattleNotificationManager::show(const BattleNotificationType& type) {
    const BattleNotificationData* data = getByType(type);
    // The view is held weakly, so a registration can outlive it; there is then nothing to show.
    if (!data || !data->view()) return;
    Ref<BattleNotification> banner;
    if (pool_.empty()) {
        banner = make<BattleNotification>();
    } else {
        banner = pool_.back();
        pool_.pop_back();
    }
    // A banner of this type that still plays goes on, but is no longer the live one.
    live_[type.toString()] = banner;
    banner->addEventListener(stage::Event::COMPLETE, {this, &BattleNotificationManager::onComplete});
    banner->setView(*data->view());
    banner->setType(type);
    banner->setTime(data->time());
    banner->animate();
    current_ = banner;
}

void BattleNotificationManager::next() {
    if (current_) current_->complete();
}

void BattleNotificationManager::clear() {
    // Empties `live_` in the same step, so no ended banner is left in it.
    for (const auto& [text, banner] : std::exchange(live_, {}))
        banner->complete();
}

void BattleNotificationManager::onComplete(stage::Event& event) {
    const auto* type = event.data().as<BattleNotificationType>().get();
    // Looked up again at the end of the fade, so a follow-up that was changed while the banner
    // played is the one that runs.
    if (const BattleNotificationData* data = getByType(*type)) data->invoke();
    // After the follow-up, so that a banner that it shows is never the one that has just ended.
    const auto live = live_.find(type->toString());
    // The follow-up may have called clear(), which leaves no entry here.
    if (live == live_.end()) return;
    // This reference keeps the banner alive when its map entry is erased.
    const Ref<BattleNotification> banner = live->second;
    live_.erase(live);
    pool_.push_back(banner);
    banner->dispose();
}

}
