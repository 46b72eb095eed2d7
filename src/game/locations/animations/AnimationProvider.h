#pragma once

#include "game/Prelude.h"

namespace game::modules {
class ITextureProvider;
}

namespace game::locations {

class AnimationComponent;
class LayerFactory;

/// The `type` of a description.
struct AnimationType {
    static constexpr std::string_view UNIT = "unit", BUILDING = "building", SPELL = "spell", EFFECT = "effect";
};

/// Which class of component draws what. A class that is no `AnimationComponent` is an `IllegalArgumentError`.
class AnimationProvider : public Object {
public:
    static void describe(Describe<AnimationProvider>& type);

    void map(std::string_view source, const Class& type);
    void mapByType(std::string_view type, const Class& typeClass);
    const Class* getAnimation(std::string_view source) const;
    const Class* getAnimationByType(std::string_view type) const;
    const Class* defaultAnimation() const { return defaultAnimation_; }
    void setDefaultAnimation(const Class& type);

    LayerFactory& layerFactory() const { return *layerFactory_; }
    ITextureProvider& textureProvider() const { return *textureProvider_; }

private:
    using Table = std::map<std::string, const Class*, std::less<>>;

    Weak<LayerFactory> layerFactory_;
    Weak<ITextureProvider> textureProvider_;
    Table bySource_, byType_;
    const Class* defaultAnimation_ = nullptr;
};

/// Hands out the components of one battle, which run on its clock.
class AnimationFactory : public Object {
public:
    static void describe(Describe<AnimationFactory>& type);

    AnimationFactory(AnimationProvider& animationProvider, Juggler& juggler);

    /// Chosen by the name, else by the type of its description, else the default.
    Ref<AnimationComponent> instantiate(std::string_view source) const;

    Juggler& juggler() const { return *juggler_; }
    LayerFactory& layerFactory() const { return provider_->layerFactory(); }
    ITextureProvider& textureProvider() const { return provider_->textureProvider(); }

private:
    Weak<AnimationProvider> provider_;
    Weak<Juggler> juggler_;
};

}
