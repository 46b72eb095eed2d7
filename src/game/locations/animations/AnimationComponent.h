#pragma once

#include "common/composite/Component.h"
#include "game/Prelude.h"
#include "stage/animation/Easing.h"

namespace game::modules {
class ITextureProvider;
}

namespace game::locations {

class LayerFactory;
class LayerViewer;
class LocationObject;

using LayerSet = std::vector<Ref<LayerViewer>>;

/// Draws one battle object, as its `Animation` tells it to. It dispatches "complete" when a one-shot animation ends.
class AnimationComponent : public common::composite::Component {
public:
    static void describe(Describe<AnimationComponent>& type);

    /// Empty when it draws nothing.
    virtual const LayerSet& layers() const;
    LocationObject& locationObject() const { return *locationObject_; }

    const std::string& state() const { return state_; }
    virtual void setState(std::string_view newState, bool startOver = false, double timeScale = 1);
    double alpha() const { return alpha_; }
    virtual void setAlpha(double alpha) { alpha_ = alpha; }
    double timeScale() const { return timeScale_; }
    void setTimeScale(double timeScale);

    virtual void play() {}
    virtual void pause() {}
    virtual void stop() {}
    virtual void die() {}

    // Points are in cells.
    virtual void attack(int /*enemyObjectId*/, std::optional<Point> /*targetCoords*/) {}
    virtual void directionTo(LocationObject& /*target*/) {}
    virtual void directionToPoint(Point) {}
    virtual void fromTo(Point /*from*/, Point /*to*/) {}
    virtual void ratio(double) {}

    void dispose() final;

protected:
    /// Runs once the component is attached and injected, and knows its source.
    virtual void initialize() {}
    /// Gives back what `initialize` took, and forgets this use. It runs once, while the component is still attached.
    virtual void deinitialize() {} // NOLINT(bugprone-virtual-near-miss): the undoing of initialize

    const std::string& source() const { return source_; }
    Juggler& juggler() const { return *juggler_; }
    LayerFactory& layerFactory() const { return *layerFactory_; }
    ITextureProvider& textureProvider() const { return *textureProvider_; }

    /// Starts a tween on the battle's clock that ends with the component.
    Tween& tween(Object& target, double seconds, stage::animation::Easing easing = easing::linear);
    void removeTweens();

private:
    friend class Animation;

    void initialieObject(std::string_view source, ITextureProvider& textureProvider, LayerFactory& layerFactory,
                         Juggler& juggler);

    Weak<LocationObject> locationObject_;
    Weak<Juggler> juggler_;
    Weak<LayerFactory> layerFactory_;
    Weak<ITextureProvider> textureProvider_;
    std::string source_, state_;
    double alpha_ = 1, timeScale_ = 1;
    std::vector<Ref<Tween>> tweens_;
    bool initialized_ = false;
};

}
