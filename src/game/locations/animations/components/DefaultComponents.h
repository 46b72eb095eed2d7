#pragma once

#include "game/locations/animations/AnimationComponent.h"
#include "game/locations/animations/LayerViewer.h"

namespace game::locations {

/// Takes a layer set from the factory, shows it on the battle's layers and clock, and keeps it on the object.
/// A source without a description is drawn as one clip of the textures that begin with its name, if there are any.
class LayeredAnimationComponent : public AnimationComponent {
public:
    static void describe(Describe<LayeredAnimationComponent>& type);

    const LayerSet& layers() const override { return layers_; }
    /// The first of that name and, when one is given, of that id; or null.
    LayerViewer* getLayer(std::string_view name, std::string_view id = {}) const;

    void setAlpha(double alpha) override;
    void play() override;
    void pause() override;

protected:
    void initialize() override;
    void deinitialize() override;
    /// Shows each layer of the set on its battle layer and on the clock, at the component's alpha.
    virtual void initializeLayers();
    /// Puts each layer that is not flagged "notMove" where the object is.
    virtual void onMove();

    /// Whether the description of the object's side is preferred to that of the bare source.
    virtual bool hasSideLook() const { return false; }
    /// Whether the clip that stands in for a description plays once, above everything, or loops among the objects.
    virtual bool isOneShot() const { return false; }
    /// Whether that clip has its pivot at its centre.
    virtual bool centresStandIn() const { return true; }

    /// For a further set of a subclass's own.
    void showLayers(const LayerSet& layers);
    void returnLayers(std::string_view source, LayerSet& layers);
    void stopLayers();

    /// The element of that name and class on a layer, or null.
    template <class T = DisplayObject>
    T* findElement(std::string_view layerName, std::string_view name, std::string_view layerId = {}) const {
        const LayerViewer* layer = getLayer(layerName, layerId);
        return layer ? as<T>(layer->getElement(name)) : nullptr;
    }

private:
    LayerSet layersFromTextures() const;

    LayerSet layers_;
    /// The name under which the set goes back to the pool.
    std::string key_;
};

/// Shows states, and relays the end of each one that does not loop.
class DefaultAnimationComponent : public LayeredAnimationComponent {
public:
    static void describe(Describe<DefaultAnimationComponent>& type);

    void setState(std::string_view newState, bool startOver = false, double timeScale = 1) override;

protected:
    void deinitialize() override;
    /// And relays each layer's "complete".
    void initializeLayers() override;
    /// Gives every layer the component's state and time scale.
    void updateState(bool startOver);

private:
    void onLayerComplete();
};

/// Plays once, and dispatches "complete" for each of its clips that ends.
class DefaultEffectComponent : public LayeredAnimationComponent {
public:
    static void describe(Describe<DefaultEffectComponent>& type);

protected:
    void deinitialize() override;
    bool isOneShot() const override { return true; }
    /// Each layer also starts again from its first frame, whatever its last use left.
    void initializeLayers() override;
    /// Relays the end of each frame clip of the layer; a subclass may listen to nothing.
    virtual void listenClipComplete(LayerViewer& layer);
    virtual void onStateComplete();
};

}
