#pragma once

#include "common/composite/Entity.h"
#include "game/locations/BattleComponent.h"
#include "game/locations/events/LocationEvents.h"

namespace game::locations {

/// Anything that stands or moves on the board. It draws nothing itself: its components put displays into the layers,
/// and follow its "move". Get one from the `LocationObjectFactory`.
class LocationObject : public common::composite::Entity {
public:
    static void describe(Describe<LocationObject>& type);

    using Entity::addComponent;

    /// The server's, for an actor.
    int id() const { return id_; }
    /// The side of its square, in cells.
    int size() const { return size_; }
    /// Whether it takes the look of the player at the bottom.
    virtual bool isBottom() const { return true; }

    /// Its centre, in cells.
    Point positionFloat() const { return positionFloat_; }
    /// The cell that its centre lies in.
    Point position() const { return position_; }
    Point positionPixel() const { return pixel_; }
    double x() const { return pixel_.x; }
    double y() const { return pixel_.y; }
    /// Canvas units above the ground.
    double z() const { return z_; }

    // These two announce the move at once.
    void setPositionFloat(Point position);
    void setZ(double z);
    // These leave that to `updateDisplay`.
    void setPosition(Point cell);
    void setPositionPixel(Point pixel);
    void setX(double x) { setPositionPixel({x, y()}); }
    void setY(double y) { setPositionPixel({x(), y}); }

    bool invalidated() const { return invalidated_; }
    void invalidate() { invalidated_ = true; }
    /// Announces a move, if there has been one since the last.
    bool updateDisplay();

    /// The point is in cells from the corner of its square.
    bool hitTest(Point localPosition) const;

    Animation& animation() const { return *animation_; }
    ILocationConverter& converter() const { return *converter_; }
    LocationLayerProvider& layerProvider() const { return *layerProvider_; }
    /// The scene objects that were added to this one as components.
    const std::vector<Ref<LocationObject>>& linkedLocationObjects() const { return linked_; }

    /// Its components are found with `getComponent` and `getComponents`.
    common::composite::IComponentCollection* components() override { return nullptr; }
    Ref<Component> addComponent(const Value& component) override;
    bool removeComponent(Component& component) override;

    /// Its component of that class, which is added if there is none.
    template <class T>
    T& requireComponent() {
        T* present = getComponent<T>();
        return present ? *present : *addComponent<T>();
    }

    void dispose() override;

protected:
    virtual Ref<Animation> makeAnimation(AnimationFactory& factory);
    /// Runs each time the factory hands it out.
    virtual void initialize() {}
    /// Runs once for each `initialize`, when the components have gone.
    virtual void deinitialize() {}

    void setId(int id) { id_ = id; }
    void setSize(int size) { size_ = size; }
    void announceMove();

private:
    friend class LocationObjectFactory;

    Weak<LocationComponentDataProvider> componentData_;
    Weak<ILocationConverter> converter_;
    Weak<LocationLayerProvider> layerProvider_;
    Ref<Animation> animation_;
    std::vector<Ref<LocationObject>> linked_;

    Point positionFloat_, position_, pixel_;
    double z_ = 0;
    int id_ = 0, size_ = 0;
    bool invalidated_ = false, ending_ = false;
};

/// Lets the components of scene objects see the battle.
class LocationComponentDataProvider : public Object {
public:
    explicit LocationComponentDataProvider(IInjector& injector) : injector_(injector) {}

    /// Injects a component of that object from the battle, and starts it up.
    void inject(LocationObject& locationObject, Component& component) const;

private:
    Weak<IInjector> injector_;
};

class LocationObjectFactory : public Object {
public:
    static void describe(Describe<LocationObjectFactory>& type);

    LocationObjectFactory(IInjector& injector, LocationComponentDataProvider& componentData,
                          ILocationConverter& converter, LocationLayerProvider& layers, AnimationFactory& animations);

    /// The caller sets its content, then its health, then its position, and owns it.
    Ref<LocationObject> instantiate(const Class& type);

    template <class T>
    Ref<T> instantiate() {
        return &cast<T>(*instantiate(classOf<T>()));
    }

private:
    Weak<IInjector> injector_;
    Weak<LocationComponentDataProvider> componentData_;
    Weak<ILocationConverter> converter_;
    Weak<LocationLayerProvider> layers_;
    Weak<AnimationFactory> animations_;
};

}
