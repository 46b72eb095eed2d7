#pragma once

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/view/ContentView.h"

// What the screen of a live fight and that of a replay have in common.
namespace game::view {

class NotificationMediator;

/// The battlefield, which is the content, under a layer of controls and a layer of banners.
class BaseBattleScreenView : public ContentView {
public:
    static void describe(Describe<BaseBattleScreenView>& type);

    BaseBattleScreenView();

    Container* notifications() const { return notifications_ ? &notifications_.root() : nullptr; }
    /// Goes on top of the layer of controls.
    void setNotifications(const Elements& notifications);

    std::string enemyStars() const { return enemyStars_->text(); }
    void setEnemyStars(const std::string& text) const { enemyStars_->setText(text); }
    std::string userStars() const { return userStars_->text(); }
    void setUserStars(const std::string& text) const { userStars_->setText(text); }

protected:
    /// The layer of controls: the heads-up display of a fight, or the buttons of a replay. Its groups "left" and
    /// "right" keep to the screen's edges; the rest stays centred.
    const Elements& controls() const { return controls_; }
    /// Keeps the layer and finds what both screens show in it, so a layer that lacks one fails here.
    void findControls(const Elements& controls);
    /// Puts the layer found last on top, and lays it out at once.
    void showControls();

    void insertContent(const Ref<DisplayObject>& content) override { insertAt(content, 0); }
    bool updateContentViewSize() override;
    void drawContent(stage::Painter& painter) override;

private:
    void keepToEdges(const DisplayObject& root) const;

    Elements controls_, notifications_;
    Weak<DisplayObject> left_, right_;
    Weak<TextLabel> enemyStars_, userStars_;
};

/// Follows every battle that the model loads, from the load to the disposal, whichever screen shows it, and keeps
/// the count of crowns.
class BaseBattleScreenMediator : public EventDispatcher, public IBaseBattleScreenMediator {
public:
    static void describe(Describe<BaseBattleScreenMediator>& type);

    void mediate(Object& view) final;
    void unmediate() override {}

    BaseBattleScreenView& view() const override { return *view_; }
    NotificationMediator* notifications() const override;

protected:
    /// Builds the layer of controls and hands it to the view. Runs once, before the banners are built.
    virtual void createControls() = 0;
    /// Wires the layer of controls, once the banners lie over it.
    virtual void wireControls() = 0;
    /// Whether this screen is the one that shows that battle. Only that one sounds a crown, so that a crown won while
    /// both screens follow the battle sounds once.
    virtual bool hosts(const Location& location) const = 0;
    /// The battle is `location()` from now on. Each screen takes it up in its own order, and follows its crowns.
    virtual void onBattleLoaded(Location& location) = 0;

    /// Listens to the battle's count of crowns until the battle is disposed.
    void followStars();
    /// Answers whether either count differs from the one shown before.
    bool updateStars();

    /// The last battle loaded, which stays after its disposal; null before the first.
    Location* location() const { return location_.get(); }
    /// Returns to the main screen, and disposes of the battle.
    void leave();

    Weak<ViewKit> kit_;

private:
    void onLoaded();
    void onRemoved();
    void onStarsChange();

    Weak<ILocationModel> locationModel_;
    Weak<ScreenManager> screenManager_;
    Weak<BaseBattleScreenView> view_;
    Ref<NotificationMediator> notifications_;
    Weak<Location> location_;
    /// Only while its battle is loaded.
    Weak<LocationStarsManager> stars_;
};

}
